#pragma once

#include "Loom/Bytes.h"
#include "Loom/ObjectName.h"
#include "Loom/Ptr.h"
#include "Loom/ResourceLoader.h"
#include "Loom/TextForm.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

namespace Loom {

class Serializer;

/// Texts by key, in the order in which the keys were first set.
///
/// The keys, the texts and the table of entries share one block of memory, which for a few keys is the
/// map's own: a layout makes and frees a description, and with it a map, for each of its shapes.
class PropertyMap {
public:
    /// Views into the map, valid until it changes.
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    PropertyMap() = default;
    PropertyMap(const PropertyMap& other) { assign(other); }
    PropertyMap(PropertyMap&& other) noexcept { take(other); }
    PropertyMap& operator=(const PropertyMap& other) {
        if (this != &other) {
            clear();
            assign(other);
        }
        return *this;
    }
    PropertyMap& operator=(PropertyMap&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~PropertyMap() {
        if (!isOwnRoom())
            operator delete(mBlock);
    }

    /// Null when the key is absent. Valid until the map changes.
    const std::string_view* find(std::string_view key) const {
        // A description asks for each of its keys, and most are absent.
        const std::uint64_t bits = getKeyBits(key);
        return (~mKeyBits & bits) == 0 ? findEntry(key) : nullptr;
    }
    void set(std::string_view key, std::string_view text);
    /// For a key that the map does not hold yet, such as each attribute of an XML element.
    void append(std::string_view key, std::string_view text) {
        if (!mBlock)
            useOwnRoom();
        if (mCount < mCapacity && key.size() + text.size() <= mCharCapacity - mCharCount)
            appendUnchecked(key, text);
        else
            appendGrowing(key, text);
    }
    /// Keeps the memory.
    void clear() {
        mCount = 0;
        mCharCount = 0;
        mKeyBits = 0;
    }
    /// Room for that many entries with that many bytes of keys and texts in all.
    void reserve(std::size_t count, std::size_t charCount = 0);

    bool empty() const { return mCount == 0; }
    std::size_t size() const { return mCount; }
    const Entry* begin() const { return getEntries(); }
    const Entry* end() const { return getEntries() + mCount; }

    void serialize(Serializer& serializer);

private:
    /// The map's own room: for the properties of most shapes of a layout.
    static constexpr std::size_t kOwnCapacity = 8;
    static constexpr std::size_t kOwnCharCapacity = 192;

    /// Two bits of 64 for each key, from its length and its first and last bytes: the keys of a class
    /// differ in these, and the compiler works them out for a key that is a literal.
    static std::uint64_t getKeyBits(std::string_view key) {
        const std::size_t first = key.empty() ? 0 : static_cast<unsigned char>(key.front());
        const std::size_t last = key.empty() ? 0 : static_cast<unsigned char>(key.back());
        return std::uint64_t{1} << (7 * key.size() + first) % 64 |
               std::uint64_t{1} << (3 * key.size() + first + 5 * last) % 64;
    }
    const std::string_view* findEntry(std::string_view key) const;

    bool isOwnRoom() const { return mBlock == mOwnRoom; }
    /// For a map without a block.
    void useOwnRoom() {
        mBlock = mOwnRoom;
        mCapacity = kOwnCapacity;
        mCharCapacity = kOwnCharCapacity;
    }
    Entry* getEntries() const { return static_cast<Entry*>(mBlock); }
    char* getChars() const { return static_cast<char*>(mBlock) + mCapacity * sizeof(Entry); }
    /// Copies the text to the end of the bytes, for which there is room.
    std::string_view store(std::string_view text) {
        char* at = getChars() + mCharCount;
        Bytes::copy(at, text.data(), text.size());
        mCharCount += text.size();
        return {at, text.size()};
    }
    [[gnu::always_inline]] void appendUnchecked(std::string_view key, std::string_view text) {
        // All that the map holds is read before the bytes are copied, which might alias any of it.
        Entry* const entries = getEntries();
        char* const keyAt = getChars() + mCharCount;
        char* const textAt = keyAt + key.size();
        const std::size_t count = mCount++;
        mCharCount += key.size() + text.size();
        mKeyBits |= getKeyBits(key);
        Bytes::copy(keyAt, key.data(), key.size());
        Bytes::copy(textAt, text.data(), text.size());
        entries[count] = {{keyAt, key.size()}, {textAt, text.size()}};
    }
    void appendGrowing(std::string_view key, std::string_view text);
    /// Moves the entries into a new block with room for that many, their bytes packed.
    void reallocate(std::size_t capacity, std::size_t charCapacity);
    /// Appends the entries of another map, which this one is not.
    void assign(const PropertyMap& other);
    /// Takes over the entries of another map, which this one is not and which is left empty.
    void take(PropertyMap& other) noexcept;
    /// Frees the block, if it is not the map's own, and empties the map.
    void release() noexcept;

    /// The entries, then the bytes of the keys and texts; the own room or one from the heap.
    void* mBlock = nullptr;
    std::size_t mCount = 0;
    std::size_t mCapacity = 0;
    /// Of the bytes, including those of texts that were replaced.
    std::size_t mCharCount = 0;
    std::size_t mCharCapacity = 0;
    /// Those of all keys.
    std::uint64_t mKeyBits = 0;
    alignas(Entry) unsigned char mOwnRoom[kOwnCapacity * sizeof(Entry) + kOwnCharCapacity];
};

/// The stored form of an object: what a factory makes one from, and what one saves itself into.
///
/// In XML it is an element with the property map as the attributes of its child "Properties":
///
///     <Object name="lamp" factory="Light">
///       <Properties Colour="1 0.8 0.5" Lit="true"/>
///     </Object>
///
/// A derived class adds typed fields and lists them once, in a forEachField(visit) that calls
/// visit("Key", field) for each. A PropertyReader, a PropertyWriter or a Serializer is the visitor.
class ObjectDesc {
public:
    static constexpr std::size_t kMaxHeaderSize = 256;

    /// While it is off, storeAsBinFile writes nothing and gives false. It is on again when the engine stops.
    static inline bool ms_StoreAsBinFileEnabled = true;

    ObjectName name;
    /// The name of the factory.
    ObjectName typeName;
    std::string xmlTag = "Object";
    PropertyMap properties;

    explicit ObjectDesc(const ObjectName& objectName = ObjectName::EMPTY) : name(objectName) {}
    ObjectDesc(const ObjectDesc&) = default;
    ObjectDesc(ObjectDesc&&) = default;
    ObjectDesc& operator=(const ObjectDesc&) = default;
    ObjectDesc& operator=(ObjectDesc&&) = default;
    virtual ~ObjectDesc() = default;

    /// Here: empties the property map. The name is never touched.
    virtual void setToDefault();

    bool isPropertyPresent(std::string_view key) const { return properties.find(key) != nullptr; }
    /// Empty when the key is absent.
    std::string get(std::string_view key) const;

    // XML. The virtual readers throw on bad content, through XmlHelper::fail.

    /// Restores the defaults, then reads the element's "name", "factory" and "Properties".
    virtual void initFromXml(const TiXmlNode* node);
    /// Replaces the property map by the attributes of a "Properties" element, which may be null.
    virtual void initPropertiesFromXml(const TiXmlNode* node);
    virtual void storeAsXml(std::ostream& out, unsigned level);
    virtual void storePropertiesAsXml(std::ostream& out, unsigned level);

    /// These log what went wrong, with file and line, and return false.
    bool initFromXmlFile(const std::string& fileName, const ResourceLoader& loader = OgreResourceLoader());
    bool initFromXmlText(const std::string& text, const std::string& fileName = "text");
    /// Null for a file that is missing or damaged.
    static const TiXmlElement* getXmlRootNode(const std::string& fileName, TiXmlDocument& document,
                                              const ResourceLoader& loader = OgreResourceLoader());

    // Binary. A file holds an id, a header that can be read alone, the body and a checksum over all.

    /// The body. Here: the name, the type name and the property map.
    virtual void serialize(Serializer& serializer, unsigned version = 0);

    virtual std::uint32_t getFileHeaderID() const;
    virtual unsigned getHeaderSize() const { return 0; }
    /// False refuses the file.
    virtual bool readHeader(const unsigned char* header, unsigned size);
    /// The buffer holds kMaxHeaderSize bytes.
    virtual bool writeHeader(unsigned char* header, unsigned& size);

    /// These log what went wrong and return false. A file is checked whole before anything is taken
    /// from it, and is replaced only by a complete new one.
    bool initFromBinFile(const std::string& fileName, const ResourceLoader& loader = OgreResourceLoader());
    bool storeAsBinFile(const std::string& path);

    /// Checks the whole file but reads only its header. Logs nothing.
    bool readHeaderFromFile(const std::string& fileName, const ResourceLoader& loader = OgreResourceLoader());

    /// The bytes of a binary file. Reading throws Loom::Exception, saying what is wrong with them.
    std::string storeAsBytes();
    void initFromBytes(std::string_view bytes);

protected:
    /// For a derived class whose elements have another tag.
    ObjectDesc(const ObjectName& objectName, std::string_view tag) : name(objectName), xmlTag(tag) {}

    /// What initFromXml reads, over what the description holds.
    void readXml(const TiXmlNode* node);

    /// The two ends of storeAsXml, for a derived class that writes more between them.
    void storeOpeningTag(std::ostream& out, unsigned level) const;
    void storeClosingTag(std::ostream& out, unsigned level) const;

private:
    /// Returns the body.
    std::string readEnvelope(std::string_view bytes);
};

/// Fills each field whose key the map holds. Text that cannot be read gives what fromString gives.
struct PropertyReader {
    const PropertyMap& map;

    template <class Value>
    void operator()(std::string_view key, Value& field) const {
        if (const std::string_view* text = map.find(key))
            field = fromString<Value>(*text);
    }
};

struct PropertyWriter {
    PropertyMap& map;

    template <class Value>
    void operator()(std::string_view key, const Value& field) const {
        map.set(key, toString(field));
    }
};

} // namespace Loom
