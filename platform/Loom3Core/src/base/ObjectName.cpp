#include "Loom/ObjectName.h"

#include "Loom/Assert.h"
#include "Loom/Bytes.h"

#include <bit>
#include <deque>
#include <sstream>
#include <vector>

namespace Loom {
namespace {

/// Doubles an open table, whose free slots have no text, and puts each slot where it goes first or after. The
/// shift leaves the bits of a hash that index the slots.
template <class Slot, class FirstSlotOf>
void growTable(std::vector<Slot>& slots, int& shift, FirstSlotOf firstSlotOf) {
    std::vector<Slot> old(2 * slots.size());
    old.swap(slots);
    --shift;
    for (const Slot& at : old) {
        if (!at.text)
            continue;
        std::size_t slot = firstSlotOf(at);
        while (slots[slot].text)
            slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = at;
    }
}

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
        growTable(mSlots, mShift, [this](const Slot& at) { return getFirstSlot(at.id); });
    }

    std::vector<Slot> mSlots;
    /// Leaves the bits of the product that index the slots.
    int mShift = 32 - std::countr_zero(kInitialSlots);
    /// Each text stays where it is: toString hands out references.
    std::deque<std::string> mTexts;
};

/// The id of each known text, found from its bytes without hashing them as an id is hashed: the texts of
/// most names that are made have been seen before, and a few loads of words find them.
class IdsByText {
public:
    IdsByText() : mSlots(kInitialSlots) {}

    /// It holds no text longer than kMaxSize.
    bool find(std::string_view text, std::uint32_t& id) const {
        if (text.size() > kMaxSize)
            return false;
        const std::size_t mask = mSlots.size() - 1;
        for (std::size_t slot = getFirstSlot(text);; slot = (slot + 1) & mask) {
            const Slot& at = mSlots[slot];
            if (!at.text)
                return false;
            if (at.size == text.size() && Bytes::equalShort(at.text, text.data(), text.size())) {
                id = at.id;
                return true;
            }
        }
    }

    /// For a text that is not there yet, which lives as long as the table.
    void insert(std::string_view text, std::uint32_t id) {
        if (text.size() > kMaxSize)
            return;
        std::size_t slot = getFirstSlot(text);
        while (mSlots[slot].text)
            slot = (slot + 1) & (mSlots.size() - 1);
        mSlots[slot] = {text.data(), static_cast<std::uint32_t>(text.size()), id};
        if (2 * ++mCount > mSlots.size())
            grow();
    }

    static constexpr std::size_t kMaxSize = Bytes::kShort;

private:
    static constexpr std::size_t kInitialSlots = 1024;

    struct Slot {
        /// Null for a free slot.
        const char* text = nullptr;
        std::uint32_t size = 0;
        std::uint32_t id = 0;
    };

    /// From the first and the last eight bytes, or four, or the bytes of a shorter text.
    std::size_t getFirstSlot(std::string_view text) const {
        const char* const data = text.data();
        const std::size_t size = text.size();
        std::uint64_t bits = 0;
        if (size >= 8)
            bits = Bytes::load<std::uint64_t>(data) ^
                   Bytes::load<std::uint64_t>(data + size - 8) * 0x9E3779B97F4A7C15;
        else if (size >= 4)
            bits = Bytes::load<std::uint32_t>(data) |
                   std::uint64_t{Bytes::load<std::uint32_t>(data + size - 4)} << 32;
        else if (size > 0)
            bits = static_cast<unsigned char>(data[0]) | static_cast<unsigned char>(data[size / 2]) << 8 |
                   static_cast<unsigned char>(data[size - 1]) << 16;
        return ((bits + size) * 0xD6E8FEB86659FD93) >> mShift;
    }

    void grow() {
        growTable(mSlots, mShift, [this](const Slot& at) { return getFirstSlot({at.text, at.size}); });
    }

    std::vector<Slot> mSlots;
    int mShift = 64 - std::countr_zero(kInitialSlots);
    std::size_t mCount = 0;
};

/// Never destroyed: static objects of any library may ask for their names as the process ends. Made on
/// first use, as they may ask before this file's own static objects are made; a null pointer is there
/// before any of them.
TextTable* gKnownTexts = nullptr;
IdsByText* gKnownIds = nullptr; // made with the known texts

TextTable& makeKnownTexts() {
    gKnownIds = new IdsByText;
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

[[gnu::noinline, gnu::cold]] void reportCollision(const std::string& known, std::string_view text) {
    LOOM_ASSERT(false, "The names '" + known + "' and '" + std::string(text) + "' have the same id");
}

std::uint32_t sdbmHash(std::string_view text) {
    // Each byte is added to the hash times 65599, which is what the shifts (6 and 16, less one) make; four
    // bytes a step, as the products wrap round alike.
    constexpr std::uint32_t kFactor = 65599;
    constexpr std::uint32_t kFactor2 = kFactor * kFactor;
    constexpr std::uint32_t kFactor3 = kFactor2 * kFactor;
    constexpr std::uint32_t kFactor4 = kFactor2 * kFactor2;
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t size = text.size();
    std::uint32_t hash = 0;
    for (; size >= 4; size -= 4, at += 4)
        hash = hash * kFactor4 + at[0] * kFactor3 + at[1] * kFactor2 + at[2] * kFactor + at[3];
    for (; size != 0; --size, ++at)
        hash = hash * kFactor + at[0];
    return hash;
}

/// The id of a text that the table of ids does not hold yet, which it then holds unless its id is another's.
[[gnu::noinline]] std::uint32_t learnId(std::string_view text) {
    const std::uint32_t id = sdbmHash(text);
    const std::string& known = knownTexts().insert(id, text);
    if (known.size() != text.size() || !Bytes::equal(known.data(), text.data(), text.size()))
        reportCollision(known, text); // and the text stays out, to be reported again
    else if (!text.empty())
        gKnownIds->insert(known, id);
    return id;
}

} // namespace

ObjectName::ObjectName(std::string_view text) {
    // Most texts are known already, and finding those takes no call.
    if (!gKnownIds || !gKnownIds->find(text, mId)) [[unlikely]]
        mId = learnId(text);
}

const std::string& ObjectName::toString() const {
    const std::string* known = knownTexts().find(mId);
    return known ? *known : hexadecimalText(mId);
}

std::ostream& operator<<(std::ostream& out, const ObjectName& name) {
    return out << name.toString();
}

} // namespace Loom
