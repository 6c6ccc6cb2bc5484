/*
 * Holds the descriptions of the quests, read from "Quest" elements or passed through the
 * serializer one after another.
 */
#include "Loom/QuestManagerDesc.h"

#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"

namespace Loom {

void QuestManagerDesc::setToDefault() {
    ObjectDesc::setToDefault();
    quests.clear();
}

void QuestManagerDesc::initFromXml(const TiXmlNode* node) {
    ObjectDesc::initFromXml(node);
    if (!node)
        return;
    // The name goes to the constructor, and the new entry then reads its own element. The
    // reference from emplace_back() is used at once, before a further entry can move it.
    for (const TiXmlElement* element : XmlHelper::getChildElements(*node, "Quest"))
        quests.emplace_back(XmlHelper::requireAttribute<ObjectName>(*element, "name")).initFromXml(element);
}

void QuestManagerDesc::serialize(Serializer& serializer, unsigned version) {
    ObjectDesc::serialize(serializer, version);
    serializer.serializeSequence(quests, [&](ObjectDesc& quest) { quest.serialize(serializer, version); });
}

} // namespace Loom
