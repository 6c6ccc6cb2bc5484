#include "Loom/ObjectName.h"

#include "Loom/Assert.h"

#include <bit>
#include <cstring>
#include <deque>
#include <sstream>
#include <vector>

namespace Loom {
namespace {

/// The text of each id, found with a probe or two: names are made from text all the time (every name a
/// layout holds), and most of those texts are known already.
class TextTable {
public:
    TextTable() : mSlots(kInitialSlots) {}

    /// Null when the id has no text.
    const std::string* find(std::uint32_t id) const {
        for (std::size_t slot = getFirstSlot(id);; slot = (slot + 1) & (mSlots.size() - 1)) {
            const Slot& at = mSlots[slot];
            if (!at.text || at.id == id)
                return at.text;
        }
    }

    /// The text that the id has, which is this one unless another came first.
    const std::string& insert(std::uint32_t id, std::string_view text) {
        std::size_t slot = getFirstSlot(id);
        for (; mSlots[slot].text; slot = (slot + 1) & (mSlots.size() - 1)) {
            if (mSlots[slot].id == id)
                return *mSlots[slot].text;
        }
        const std::string& stored = mTexts.emplace_back(text);
        mSlots[slot] = {id, &stored};
        if (2 * mTexts.size() > mSlots.size())
            grow();
        return stored;
    }

private:
    static constexpr std::size_t kInitialSlots = 1024;

    struct Slot {
        std::uint32_t id = 0;
        /// Null for a free slot.
        const std::string* text = nullptr;
    };

    std::size_t getFirstSlot(std::uint32_t id) const {
        // The ids are hashes already, but of similar texts they differ mostly in their low bits.
        return (id * std::uint32_t{0x9E3779B1}) >> mShift;
    }

    void grow() {
        std::vector<Slot> old(2 * mSlots.size());
        old.swap(mSlots);
        --mShift;
        for (const Slot& at : old) {
            if (!at.text)
                continue;
            std::size_t slot = getFirstSlot(at.id);
            while (mSlots[slot].text)
                slot = (slot + 1) & (mSlots.size() - 1);
            mSlots[slot] = at;
        }
    }

    std::vector<Slot> mSlots;
    /// Leaves the bits of the product that index the slots.
    int mShift = 32 - std::countr_zero(kInitialSlots);
    /// Each text stays where it is: toString hands out references.
    std::deque<std::string> mTexts;
};

/// Never destroyed: static objects of any library may ask for their names as the process ends. Made on
/// first use, as they may ask before this file's own static objects are made; a null pointer is there
/// before any of them.
TextTable* gKnownTexts = nullptr;

TextTable& makeKnownTexts() {
    gKnownTexts = new TextTable;
    gKnownTexts->insert(ObjectName::EMPTY.getName(), "");
    gKnownTexts->insert(ObjectName::DEFAULT.getName(), "");
    return *gKnownTexts;
}

TextTable& knownTexts() {
    return gKnownTexts ? *gKnownTexts : makeKnownTexts();
}

/// Apart from the known texts, so that the real one can still arrive.
const std::string& hexadecimalText(std::uint32_t id) {
    static auto* texts = new TextTable;
    if (const std::string* text = texts->find(id))
        return *text;
    std::ostringstream text;
    text << "0x" << std::hex << id;
    return texts->insert(id, text.str());
}

/// Names are short, and comparing those needs no call.
bool isSameText(const std::string& known, std::string_view text) {
    const std::size_t size = text.size();
    if (known.size() != size)
        return false;
    const auto load = [](const char* from, auto word) {
        std::memcpy(&word, from, sizeof(word));
        return word;
    };
    const char* const one = known.data();
    const char* const other = text.data();
    if (size >= 8 && size <= 16)
        return ((load(one, std::uint64_t{}) ^ load(other, std::uint64_t{})) |
                (load(one + size - 8, std::uint64_t{}) ^ load(other + size - 8, std::uint64_t{}))) == 0;
    if (size >= 4 && size < 8)
        return ((load(one, std::uint32_t{}) ^ load(other, std::uint32_t{})) |
                (load(one + size - 4, std::uint32_t{}) ^ load(other + size - 4, std::uint32_t{}))) == 0;
    return known == text;
}

std::uint32_t sdbmHash(std::string_view text) {
    // Each byte is added to the hash times 65599, which is what the shifts (6 and 16, less one) make; two
    // bytes a step, as the products wrap round alike.
    constexpr std::uint32_t kFactor = 65599;
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t size = text.size();
    std::uint32_t hash = 0;
    for (; size >= 2; size -= 2, at += 2)
        hash = hash * (kFactor * kFactor) + at[0] * kFactor + at[1];
    if (size != 0)
        hash = hash * kFactor + at[0];
    return hash;
}

} // namespace

ObjectName::ObjectName(std::string_view text) : mId(sdbmHash(text)) {
    const std::string& known = knownTexts().insert(mId, text);
    LOOM_ASSERT(isSameText(known, text),
                "The names '" + known + "' and '" + std::string(text) + "' have the same id");
}

const std::string& ObjectName::toString() const {
    const std::string* known = knownTexts().find(mId);
    return known ? *known : hexadecimalText(mId);
}

std::ostream& operator<<(std::ostream& out, const ObjectName& name) {
    return out << name.toString();
}

} // namespace Loom
