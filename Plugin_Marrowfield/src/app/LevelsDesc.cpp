/*
 * Fills the list of level names from XML, or passes it through a serializer.
 */
#include "app/LevelsDesc.h"

#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"

namespace Mfd {

void LevelsDesc::initFromXml(const TiXmlNode* root) {
    // Cleared before the null check, so reading again replaces the list and a null root empties
    // it.
    levelNames.clear();
    if (!root)
        return;
    for (const TiXmlElement* level : Loom::XmlHelper::getChildElements(*root, "Level"))
        levelNames.push_back(Loom::XmlHelper::getAttributeString(*level, "name"));
}

void LevelsDesc::serialize(Loom::Serializer& serializer, unsigned version) {
    ObjectDesc::serialize(serializer, version);
    serializer.serializeSequence(levelNames);
}

} // namespace Mfd
