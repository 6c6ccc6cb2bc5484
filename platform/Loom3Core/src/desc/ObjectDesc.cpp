/*
 * Stores a description's properties compactly and converts descriptions to and from XML.
 * PropertyMap keeps its entries and their characters in one block, either on the heap or in room
 * inside the map; entries are views into that block, so whenever it moves, they must be rebuilt.
 * ObjectDesc fills its name, type name and properties from an XML node and writes them back as
 * nested tags. Its file and text readers catch Loom exceptions and report failure by their result.
 */
#include "Loom/ObjectDesc.h"

#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"

#include <algorithm>
#include <ostream>

namespace Loom {

namespace {

// Returns the map's end, not null, when the key is missing. Kept out of line so that the rare long
// key adds little code to findEntry.
[[gnu::noinline]] const PropertyMap::Entry* findLongKey(const PropertyMap& map, std::string_view key) {
    return std::ranges::find(map, key, &PropertyMap::Entry::key);
}

} // namespace

const std::string_view* PropertyMap::findEntry(std::string_view key) const {
    // Keys are short, and comparing those takes no call.
    if (key.size() > Bytes::kShort) [[unlikely]] {
        const Entry* found = findLongKey(*this, key);
        return found != end() ? &found->text : nullptr;
    }
    for (const Entry& entry : *this) {
        // The sizes are compared first because equalShort takes one length for both keys.
        if (entry.key.size() == key.size() && Bytes::equalShort(entry.key.data(), key.data(), key.size()))
            return &entry.text;
    }
    return nullptr;
}

// Expects an empty map: room is reserved for the other map's entries alone, and appendUnchecked
// does not test whether they fit.
void PropertyMap::assign(const PropertyMap& other) {
    std::size_t charCount = 0;
    for (const Entry& entry : other)
        charCount += entry.key.size() + entry.text.size();
    reserve(other.size(), charCount);
    for (const Entry& entry : other)
        appendUnchecked(entry.key, entry.text);
}

// Expects a map that holds no entries and no heap block, as mBlock is overwritten without being
// freed. A heap block simply changes hands, and its views stay valid because the characters do not
// move.
void PropertyMap::take(PropertyMap& other) noexcept {
    if (!other.isOwnRoom()) {
        mBlock = std::exchange(other.mBlock, nullptr);
        mCount = std::exchange(other.mCount, 0);
        mCapacity = std::exchange(other.mCapacity, 0);
        mCharCount = std::exchange(other.mCharCount, 0);
        mCharCapacity = std::exchange(other.mCharCapacity, 0);
        mKeyBits = std::exchange(other.mKeyBits, 0);
        return;
    }
    // Its bytes fit into this map's own room, as their block is the same size.
    mBlock = mOwnRoom;
    mCapacity = kOwnCapacity;
    mCharCapacity = kOwnCharCapacity;
    // The other map's views point into that object, so the entries are appended anew rather than
    // copied as they are.
    for (const Entry& entry : other)
        appendUnchecked(entry.key, entry.text);
    other.clear();
}

void PropertyMap::release() noexcept {
    // Must be tested while mBlock is still set. Only a heap block may be deleted; a null one is
    // harmless here.
    if (!isOwnRoom())
        operator delete(mBlock);
    mBlock = nullptr;
    mCapacity = 0;
    mCharCapacity = 0;
    clear();
}

// The text may be a view into this same map, so each branch below takes care not to lose it while
// writing.
void PropertyMap::set(std::string_view key, std::string_view text) {
    const std::string_view* found = find(key);
    if (!found) {
        append(key, text);
        return;
    }
    // find returns just the text, so the entry's position is searched for separately. An index
    // also stays valid when the block is replaced.
    const auto index = static_cast<std::size_t>(std::ranges::find(*this, key, &Entry::key) - begin());
    std::string_view& stored = getEntries()[index].text;
    // Overwrites in place. Putting "12" over "100" uses two of the three characters; the third
    // stays unused until a reallocation packs the texts again.
    if (text.size() <= stored.size()) {
        auto* at = const_cast<char*>(stored.data());
        // Skipped for an empty text, whose data may be null, which memmove does not allow even for
        // zero bytes. It is memmove because the ranges may overlap.
        if (!text.empty())
            std::memmove(at, text.data(), text.size());
        stored = {at, text.size()};
    } else if (text.size() <= mCharCapacity - mCharCount) {
        // Goes into the free characters at the end; the old text's characters stay behind unused.
        stored = store(text);
    } else {
        // The text may lie in the block that is replaced.
        const std::string copy(text);
        // Emptied first so that the old text is not carried into the new block.
        stored = {};
        // Leaves spare room for later texts: with 100 characters in use and a new text of 60, it
        // asks for 320. The reference named stored is dead after this call, hence the new access
        // by index.
        reallocate(mCapacity, 2 * (mCharCount + copy.size()));
        getEntries()[index].text = store(copy);
    }
}

void PropertyMap::reserve(std::size_t count, std::size_t charCount) {
    // Each capacity is raised on its own and never drops below its present value.
    if (count > mCapacity || charCount > mCharCapacity)
        reallocate(std::max(count, mCapacity), std::max(charCount, mCharCapacity));
}

void PropertyMap::appendGrowing(std::string_view key, std::string_view text) {
    // Either may lie in the block that is replaced.
    const std::string keyCopy(key);
    const std::string textCopy(text);
    // The entry capacity grows only if the entries are full: from 0 to 8, then 16, 32 and so on.
    // If just the characters ran out, it stays.
    const std::size_t capacity = mCount < mCapacity ? mCapacity : std::max<std::size_t>(8, 2 * mCapacity);
    // At least 128 characters, else twice the need: 100 in use plus a key of 10 and a text of 30
    // gives 280.
    reallocate(capacity, std::max<std::size_t>(128, 2 * (mCharCount + key.size() + text.size())));
    appendUnchecked(keyCopy, textCopy);
}

// Moves the entries to a block of the given size, dropping characters that no entry uses any more.
// Both capacities must be large enough for the present entries, as the copying is unchecked.
void PropertyMap::reallocate(std::size_t capacity, std::size_t charCapacity) {
    void* const old = mBlock;
    const Entry* const oldEntries = getEntries();
    const std::size_t count = mCount;
    // A small request is met from the map's own room, unless the entries already lie there, since
    // they would then be copied onto themselves.
    if (!isOwnRoom() && capacity <= kOwnCapacity && charCapacity <= kOwnCharCapacity) {
        mBlock = mOwnRoom;
        capacity = kOwnCapacity;
        charCapacity = kOwnCharCapacity;
    } else {
        mBlock = operator new(capacity * sizeof(Entry) + charCapacity);
    }
    mCapacity = capacity;
    mCharCapacity = charCapacity;
    // The counters restart at zero because appendUnchecked counts each entry again.
    mCount = 0;
    mCharCount = 0;
    for (std::size_t index = 0; index < count; ++index)
        appendUnchecked(oldEntries[index].key, oldEntries[index].text);
    // The old block is freed only now, as the loop above still reads from it.
    if (old != mOwnRoom)
        operator delete(old);
}

// Goes through a vector of strings because the map's views offer no storage to read into. The map
// is refilled only after the whole sequence has been read.
void PropertyMap::serialize(Serializer& serializer) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (!serializer.isLoading()) {
        entries.reserve(mCount);
        for (const Entry& entry : *this)
            entries.emplace_back(entry.key, entry.text);
    }
    serializer.serializeSequence(entries,
                                 [&](auto& entry) { serializer.transfer(entry.first, entry.second); });
    if (serializer.isLoading()) {
        clear();
        for (const auto& [key, text] : entries)
            append(key, text);
    }
}

// Clears the properties alone; name and typeName keep their values.
void ObjectDesc::setToDefault() {
    properties.clear();
}

std::string ObjectDesc::get(std::string_view key) const {
    const std::string_view* text = properties.find(key);
    return text ? std::string(*text) : std::string();
}

// With a null node the properties end up empty, as the reset comes before readXml returns early.
void ObjectDesc::initFromXml(const TiXmlNode* node) {
    setToDefault();
    readXml(node);
}

void ObjectDesc::readXml(const TiXmlNode* node) {
    if (!node)
        return;
    if (const TiXmlElement* element = node->ToElement()) {
        // One walk over the attributes instead of a search by name for each of the two.
        XmlHelper::forEachAttribute(*element, [&](const TiXmlAttribute& attribute) {
            if (attribute.NameTStr() == std::string_view("name"))
                name = attribute.ValueStr();
            else if (attribute.NameTStr() == std::string_view("factory"))
                typeName = attribute.ValueStr();
        });
    }
    // Without a Properties child this passes null, which leaves the properties empty.
    initPropertiesFromXml(node->FirstChildElement("Properties"));
}

void ObjectDesc::initPropertiesFromXml(const TiXmlNode* node) {
    properties.clear();
    const TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element)
        return;
    XmlHelper::forEachAttribute(*element, [this](const TiXmlAttribute& attribute) {
        properties.append(attribute.NameTStr(), attribute.ValueStr()); // TinyXML refuses a second one
    });
}

void ObjectDesc::storeAsXml(std::ostream& out, unsigned level) {
    storeOpeningTag(out, level);
    storePropertiesAsXml(out, level + 1);
    storeClosingTag(out, level);
}

// Writes one attribute per line, and an empty element when there are no properties.
void ObjectDesc::storePropertiesAsXml(std::ostream& out, unsigned level) {
    out << XmlHelper::indent(level) << "<Properties";
    for (const auto& [key, text] : properties)
        out << '\n' << XmlHelper::indent(level) << ' ' << XmlHelper::attribute(key, std::string(text));
    out << "/>\n";
}

// An invalid name or type name is left out rather than written as an empty attribute.
void ObjectDesc::storeOpeningTag(std::ostream& out, unsigned level) const {
    out << XmlHelper::indent(level) << '<' << xmlTag;
    if (name.isValid())
        out << XmlHelper::attribute("name", name.toString());
    if (typeName.isValid())
        out << XmlHelper::attribute("factory", typeName.toString());
    out << ">\n";
}

void ObjectDesc::storeClosingTag(std::ostream& out, unsigned level) const {
    out << XmlHelper::indent(level) << "</" << xmlTag << ">\n";
}

bool ObjectDesc::initFromXmlFile(const std::string& fileName, const ResourceLoader& loader) try {
    // Parse errors are caught and logged inside initFromXmlText, so the handler here deals with a
    // file that cannot be loaded.
    return initFromXmlText(loader.loadRawData(fileName), fileName);
} catch (const Exception& error) {
    logError("Loom::ObjectDesc::initFromXmlFile", error.what());
    return false;
}

bool ObjectDesc::initFromXmlText(const std::string& text, const std::string& fileName) try {
    TiXmlDocument document;
    // Parsing comes first, so a text on which parseDocument throws leaves the description as it
    // was.
    initFromXml(&XmlHelper::parseDocument(text, fileName, document));
    return true;
} catch (const Exception& error) {
    logError("Loom::ObjectDesc::initFromXmlText", error.what());
    return false;
}

// The element belongs to the caller's document and must not be used after that is gone. Failure
// gives null and is not logged.
const TiXmlElement* ObjectDesc::getXmlRootNode(const std::string& fileName, TiXmlDocument& document,
                                               const ResourceLoader& loader) try {
    return &XmlHelper::loadDocument(fileName, loader, document);
} catch (const Exception&) {
    return nullptr;
}

} // namespace Loom
