#pragma once

#include "Loom/ObjectDesc.h"

#include <string>
#include <vector>

namespace Mfd {

/// The list of the game's levels, "levels.xml" or "levels.bin":
///
///     <Levels>
///       <Level name="forest"/>
///     </Levels>
class LevelsDesc : public Loom::ObjectDesc {
public:
    /// In file order, duplicates and empty names included.
    std::vector<std::string> levelNames;

    void initFromXml(const TiXmlNode* root) override;
    void serialize(Loom::Serializer& serializer, unsigned version = 0) override;
};

} // namespace Mfd
