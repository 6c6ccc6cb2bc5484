#pragma once

#include "Loom/ObjectDesc.h"

namespace Loom {

/// Quests with the values of their variables:
///
///     <QuestManager>
///       <Quest name="Global"> <Properties Count="0"/> </Quest>
///     </QuestManager>
///
/// Reading a file replaces the list.
class QuestManagerDesc : public ObjectDesc {
public:
    std::vector<ObjectDesc> quests;

    QuestManagerDesc() { xmlTag = "QuestManager"; }

    void setToDefault() override;
    void initFromXml(const TiXmlNode* node) override;
    void serialize(Serializer& serializer, unsigned version = 0) override;
};

} // namespace Loom
