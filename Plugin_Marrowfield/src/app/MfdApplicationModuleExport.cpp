/*
 * Collects the descriptive names used in the levels' description files and writes them, with their
 * texts from the interface string table, as rows of two semicolon-separated files. One file gets a
 * row for each name, the other just those without a text. The names come from the sources on disk
 * and not from the objects of the loaded levels, so changes made during play do not show up.
 */
#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"

#include "Loom/AtomicFile.h"
#include "Loom/InteractionComponent.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/StringMultiTable.h"

#include <algorithm>

namespace Mfd {

namespace {

/// Adds the descriptive names of the object and of its descendants that are not among the names yet.
void collectDescNames(const Loom::GameObjectDesc& object, std::vector<std::string>& names) {
    using Loom::InteractionComponent;
    for (const Loom::Ptr<Loom::ComponentDesc>& component : object.components) {
        if (component->typeName != InteractionComponent::getComponentTypeName())
            continue;
        const std::string name = component->get(InteractionComponent::kDescriptiveNameKey);
        // The text "0x0" counts as no name, like an empty one. The linear search keeps the names
        // in the order in which they are first met, which is also the order of the rows.
        if (!name.empty() && name != "0x0" && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }
    for (const Loom::Ptr<Loom::GameObjectDesc>& child : object.children)
        collectDescNames(*child, names);
}

std::vector<std::string> readDescNamesOfAllLevels() {
    Loom::ObjectDesc::ms_StoreAsBinFileEnabled = false;

    std::vector<std::string> names;
    for (const Loom::Level* level : Loom::LevelManager::getInstance().getObjectIterator()) {
        Loom::LevelDesc desc(level->getName());
        desc.addGameObjectsFromSources(Loom::DefaultResourceLoader(),
                                       "media-src/levels/" + level->getLevelName() + "/descriptions/");
        for (const Loom::Ptr<Loom::GameObjectDesc>& object : desc.gameObjects)
            collectDescNames(*object, names);
    }
    return names;
}

void writeFile(const std::string& fileName, const std::string& rows) {
    try {
        // The exception is caught for each file on its own, so a failure with the first still lets
        // the second be written.
        Loom::writeFileAtomically(fileName, rows);
    } catch (const Loom::Exception& error) {
        Loom::logError("Mfd::MfdApplicationModule::createDescNameCSVs", error.getDescription());
    }
}

} // namespace

void MfdApplicationModule::createDescNameCSVs() {
    const Loom::StringTable* table = Loom::StringMultiTable::getInstance().getStringTable(kInterfaceStrings);

    std::string allRows;
    std::string missingRows;
    for (const std::string& name : readDescNamesOfAllLevels()) {
        // Without the string table no name has a text, and all rows end up in both files.
        const bool hasText = table && table->hasString(name);
        const std::string text = hasText ? table->getString(name) : "MISSING_VALUE";
        const std::string row = name + ";" + text + ";;" + kInterfaceStrings + ";0;\n";
        allRows += row;
        if (!hasText)
            missingRows += row;
    }
    // Written even when no text is missing: the file is then empty, which replaces the rows of an
    // earlier run.
    writeFile("missing_descNames.csv", missingRows);
    writeFile("all_descNames.csv", allRows);
}

} // namespace Mfd
