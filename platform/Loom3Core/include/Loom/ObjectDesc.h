#pragma once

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
class PropertyMap {
public:
    using Entry = std::pair<std::string, std::string>;

    /// Null when the key is absent.
    const std::string* find(std::string_view key) const {
        // A description asks for each of its keys, and most are absent, mostly with a length and a first
        // letter that no key here has.
        return (mKeyBits & getKeyBit(key)) != 0 ? findEntry(key) : nullptr;
    }
    void set(std::string_view key, std::string text);
    /// For a key that the map does not hold yet, such as each attribute of an XML element.
    void append(std::string_view key, std::string_view text) {
        mEntries.emplace_back(key, text);
        mKeyBits |= getKeyBit(key);
    }
    void clear() {
        mEntries.clear();
        mKeyBits = 0;
    }
    void reserve(std::size_t count) { mEntries.reserve(count); }

    bool empty() const { return mEntries.empty(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    void serialize(Serializer& serializer);

private:
    static std::uint64_t getKeyBit(std::string_view key) {
        const std::size_t first = key.empty() ? 0 : static_cast<unsigned char>(key.front());
        return std::uint64_t{1} << (7 * key.size() + first) % 64;
    }
    const std::string* findEntry(std::string_view key) const;

    std::vector<Entry> mEntries;
    /// For each key, the bit of seven times its length plus its first byte, modulo 64.
    std::uint64_t mKeyBits = 0;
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
        if (const std::string* text = map.find(key))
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
