#include "Loom/ObjectName.h"

#include "Loom/Assert.h"

#include <sstream>
#include <unordered_map>

namespace Loom {
namespace {

using TextMap = std::unordered_map<std::uint32_t, std::string>;

/// Never destroyed: static objects of any library may ask for their names as the process ends.
TextMap& knownTexts() {
    static auto* texts = new TextMap{{ObjectName::EMPTY.getName(), ""}, {ObjectName::DEFAULT.getName(), ""}};
    return *texts;
}

/// Apart from the known texts, so that the real one can still arrive.
const std::string& hexadecimalText(std::uint32_t id) {
    static auto* texts = new TextMap;
    std::ostringstream text;
    text << "0x" << std::hex << id;
    return texts->try_emplace(id, text.str()).first->second;
}

std::uint32_t sdbmHash(std::string_view text) {
    std::uint32_t hash = 0;
    for (const unsigned char byte : text)
        hash = byte + (hash << 6) + (hash << 16) - hash;
    return hash;
}

} // namespace

ObjectName::ObjectName(std::string_view text) : mId(sdbmHash(text)) {
    const std::string& known = knownTexts().try_emplace(mId, text).first->second;
    LOOM_ASSERT(known == text, "The names '" + known + "' and '" + std::string(text) + "' have the same id");
}

const std::string& ObjectName::toString() const {
    const auto found = knownTexts().find(mId);
    return found != knownTexts().end() ? found->second : hexadecimalText(mId);
}

std::ostream& operator<<(std::ostream& out, const ObjectName& name) {
    return out << name.toString();
}

} // namespace Loom
