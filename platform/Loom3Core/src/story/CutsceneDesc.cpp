#include "Loom/CutsceneDesc.h"

#include "story/DescFiles.h"

namespace Loom {

void CutsceneDesc::initFromXml(const TiXmlNode* node) {
    const TiXmlElement& root = *node->ToElement();
    *this = {};
    name = XmlHelper::requireAttribute<ObjectName>(root, "name");
    DescFiles::readAttributes(root, *this);

    for (const TiXmlElement* element : XmlHelper::getChildElements(root)) {
        if (element->ValueStr() != "Call")
            DescFiles::failOnUnexpected(*element);
        Call& call = calls.emplace_back();
        DescFiles::readAttributes(*element, call);
        duration = std::max(duration, call.time);
    }
    std::ranges::stable_sort(calls, {}, &Call::time);
}

void CutsceneDesc::serialize(Serializer& serializer, unsigned) {
    forEachField(serializer);
    serializer.serializeSequence(calls, [&](Call& call) { call.forEachField(serializer); });
}

} // namespace Loom
