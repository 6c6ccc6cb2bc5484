#include "Loom/ObjectDesc.h"

#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"

#include <ostream>

namespace Loom {

const std::string* PropertyMap::findEntry(std::string_view key) const {
    for (const auto& [entryKey, text] : mEntries) {
        if (entryKey == key)
            return &text;
    }
    return nullptr;
}

void PropertyMap::set(std::string_view key, std::string text) {
    if (const auto found = std::ranges::find(mEntries, key, &Entry::first); found != mEntries.end()) {
        found->second = std::move(text);
    } else {
        mEntries.emplace_back(key, std::move(text));
        mKeyBits |= getKeyBit(key);
    }
}

void PropertyMap::serialize(Serializer& serializer) {
    serializer.serializeSequence(mEntries,
                                 [&](Entry& entry) { serializer.transfer(entry.first, entry.second); });
    mKeyBits = 0;
    for (const Entry& entry : mEntries)
        mKeyBits |= getKeyBit(entry.first);
}

void ObjectDesc::setToDefault() {
    properties.clear();
}

std::string ObjectDesc::get(std::string_view key) const {
    const std::string* text = properties.find(key);
    return text ? *text : "";
}

void ObjectDesc::initFromXml(const TiXmlNode* node) {
    setToDefault();
    readXml(node);
}

void ObjectDesc::readXml(const TiXmlNode* node) {
    if (!node)
        return;
    if (const TiXmlElement* element = node->ToElement()) {
        // One walk over the attributes instead of a search by name for each of the two.
        for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            if (attribute->NameTStr() == "name")
                name = attribute->ValueStr();
            else if (attribute->NameTStr() == "factory")
                typeName = attribute->ValueStr();
        }
    }
    initPropertiesFromXml(node->FirstChildElement("Properties"));
}

void ObjectDesc::initPropertiesFromXml(const TiXmlNode* node) {
    properties.clear();
    const TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element)
        return;
    std::size_t count = 0;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
        ++count;
    properties.reserve(count);
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
        properties.append(attribute->NameTStr(), attribute->ValueStr()); // TinyXML refuses a second one
}

void ObjectDesc::storeAsXml(std::ostream& out, unsigned level) {
    storeOpeningTag(out, level);
    storePropertiesAsXml(out, level + 1);
    storeClosingTag(out, level);
}

void ObjectDesc::storePropertiesAsXml(std::ostream& out, unsigned level) {
    out << XmlHelper::indent(level) << "<Properties";
    for (const auto& [key, text] : properties)
        out << '\n' << XmlHelper::indent(level) << ' ' << XmlHelper::attribute(key, text);
    out << "/>\n";
}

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
    return initFromXmlText(loader.loadRawData(fileName), fileName);
} catch (const Exception& error) {
    logError("Loom::ObjectDesc::initFromXmlFile", error.what());
    return false;
}

bool ObjectDesc::initFromXmlText(const std::string& text, const std::string& fileName) try {
    TiXmlDocument document;
    initFromXml(&XmlHelper::parseDocument(text, fileName, document));
    return true;
} catch (const Exception& error) {
    logError("Loom::ObjectDesc::initFromXmlText", error.what());
    return false;
}

const TiXmlElement* ObjectDesc::getXmlRootNode(const std::string& fileName, TiXmlDocument& document,
                                               const ResourceLoader& loader) try {
    return &XmlHelper::loadDocument(fileName, loader, document);
} catch (const Exception&) {
    return nullptr;
}

} // namespace Loom
