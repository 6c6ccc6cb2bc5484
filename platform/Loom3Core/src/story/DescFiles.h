#pragma once

// How conversations and cutscenes are kept: one XML file each, or all of a kind in one binary file.

#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "Loom/ObjectDesc.h"
#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"

#include <string>
#include <vector>

namespace Loom::DescFiles {

/// Fills a record from the attributes that its forEachField names. Any other attribute is a mistake.
template <class Record>
void readAttributes(const TiXmlElement& element, Record& record) {
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        bool isKnown = false;
        record.forEachField([&](const char* key, auto& field) {
            if (attribute->NameTStr() == key) {
                XmlHelper::readAttribute(element, key, field);
                isKnown = true;
            }
        });
        if (!isKnown)
            XmlHelper::fail(element,
                            "<" + element.ValueStr() + "> has no attribute '" + attribute->Name() + "'");
    }
}

[[noreturn]] void failOnUnexpected(const TiXmlElement& element);

/// The resources of the default group that match, sorted.
std::vector<std::string> findResources(const std::string& pattern);

template <class Desc>
class ListDesc : public ObjectDesc {
public:
    std::vector<Desc> entries;

    /// False when a file is damaged or repeats a name; it is logged, and the others are still read.
    bool initFromXmlFiles(const std::vector<std::string>& fileNames, const ResourceLoader& loader) {
        for (const std::string& fileName : fileNames) {
            Desc desc;
            if (!desc.initFromXmlFile(fileName, loader))
                continue;
            if (std::ranges::find(entries, desc.name, &Desc::name) == entries.end())
                entries.push_back(std::move(desc));
            else
                logError("Loom::DescFiles", fileName + ": the name '" + desc.name.toString() + "' is taken");
        }
        return entries.size() == fileNames.size();
    }

    std::uint32_t getFileHeaderID() const override { return ObjectName(Desc::kTypeName).getName(); }

    void serialize(Serializer& serializer, unsigned version) override {
        serializer.serializeSequence(entries, [&](Desc& desc) { desc.serialize(serializer, version); });
    }
};

/// What can be read of the manager's kind. A game that has none needs no binary file.
template <class Manager, class Desc>
std::vector<Desc> readAll(bool fromBinaryFile) {
    ListDesc<Desc> list;
    const OgreResourceLoader loader;
    if (!fromBinaryFile)
        list.initFromXmlFiles(findResources(Manager::kXmlPattern), loader);
    else if (loader.exists(Manager::kBinFileName) && !list.initFromBinFile(Manager::kBinFileName, loader))
        return {};
    return std::move(list.entries);
}

template <class Desc>
bool pack(const std::vector<std::string>& xmlFiles, const std::string& binFile) {
    ListDesc<Desc> list;
    return list.initFromXmlFiles(xmlFiles, DefaultResourceLoader()) && list.storeAsBinFile(binFile);
}

} // namespace Loom::DescFiles
