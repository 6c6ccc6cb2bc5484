#include "Loom/CutsceneDesc.h"

#include "story/DescFiles.h"

#include <cmath>

namespace Loom {
namespace {

/// A time that is not finite would let the cutscene run for ever, and the player cannot skip it.
void requireFinite(const TiXmlElement& element, const char* key, float seconds) {
    if (!std::isfinite(seconds))
        XmlHelper::fail(element, std::string("cannot read ") + key + " from '" + element.Attribute(key) +
                                     "': it is no finite number of seconds");
}

/// What the XML reader makes sure of, asked of a description from elsewhere.
void requirePlayable(const CutsceneDesc& desc) {
    const std::string of = "the cutscene '" + desc.name.toString() + "' ";
    if (!std::isfinite(desc.duration))
        throw Exception(of + "lasts no finite number of seconds");
    for (const CutsceneDesc::Call& call : desc.calls) {
        if (!std::isfinite(call.time) || call.time > desc.duration)
            throw Exception(of + "has a call at " + toString(call.time) + " s, after its end at " +
                            toString(desc.duration) + " s");
    }
    if (!std::ranges::is_sorted(desc.calls, {}, &CutsceneDesc::Call::time))
        throw Exception(of + "has its calls out of order");
}

} // namespace

void CutsceneDesc::initFromXml(const TiXmlNode* node) {
    const TiXmlElement& root = *node->ToElement();
    *this = {};
    name = XmlHelper::requireAttribute<ObjectName>(root, "name");
    DescFiles::readAttributes(root, *this);
    requireFinite(root, "duration", duration);

    for (const TiXmlElement* element : XmlHelper::getChildElements(root)) {
        if (element->ValueStr() != "Call")
            DescFiles::failOnUnexpected(*element);
        Call& call = calls.emplace_back();
        DescFiles::readAttributes(*element, call);
        requireFinite(*element, "time", call.time);
        duration = std::max(duration, call.time);
    }
    std::ranges::stable_sort(calls, {}, &Call::time);
}

void CutsceneDesc::serialize(Serializer& serializer, unsigned) {
    forEachField(serializer);
    serializer.serializeSequence(calls, [&](Call& call) { call.forEachField(serializer); });
    if (serializer.isLoading())
        requirePlayable(*this);
}

} // namespace Loom
