#include "Loom/CutsceneDesc.h"

#include "story/DescFiles.h"

#include <cmath>

namespace Loom {
namespace {

/// A day: far beyond any scene, and well within what the cutscene's clock counts at any frame rate. A time
/// that the clock cannot reach would let the cutscene run for ever, and the player cannot skip it.
constexpr float kLongestSeconds = 24 * 60 * 60;

bool isReachable(float seconds) {
    return std::isfinite(seconds) && std::abs(seconds) <= kLongestSeconds;
}

void requireReachable(const TiXmlElement& element, const char* key, float seconds) {
    if (!isReachable(seconds))
        XmlHelper::fail(element, std::string("cannot read ") + key + " from '" + element.Attribute(key) +
                                     "': it is no number of seconds up to a day");
}

/// What the XML reader makes sure of, asked of a description from elsewhere.
void requirePlayable(const CutsceneDesc& desc) {
    const std::string of = "the cutscene '" + desc.name.toString() + "' ";
    if (!isReachable(desc.duration))
        throw Exception(of + "lasts no number of seconds up to a day");
    for (const CutsceneDesc::Call& call : desc.calls) {
        if (!isReachable(call.time) || call.time > desc.duration)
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
    requireReachable(root, "duration", duration);

    for (const TiXmlElement* element : XmlHelper::getChildElements(root)) {
        if (element->ValueStr() != "Call")
            DescFiles::failOnUnexpected(*element);
        Call& call = calls.emplace_back();
        DescFiles::readAttributes(*element, call);
        requireReachable(*element, "time", call.time);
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
