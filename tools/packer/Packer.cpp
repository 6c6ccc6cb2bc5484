// Usage: packer WORK_FOLDER KIND OUTPUT [SOURCE.xml[=NAME]]...
// Stores descriptions in the binary form that the release layout reads; cmake/ReleaseLayout.cmake says which.
// The engine's logs go to the work folder. A source that is given a NAME is called so in the errors.
//
// Usage: packer check SOURCE NAME
// Says where SOURCE, called NAME in the message, is not well-formed XML, or for an ".imageset" where the
// set cannot be read, and fails. It needs no engine.

#include "app/LevelsDesc.h"

#include "Loom/Application.h"
#include "Loom/ConversationManager.h"
#include "Loom/CutsceneManager.h"
#include "Loom/LevelDesc.h"
#include "Loom/LogManager.h"
#include "Loom/QuestManagerDesc.h"
#include "Loom/XmlHelper.h"
#include "Wicker/ImageSet.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <tinyxml.h>
#include <utility>

namespace Packer {
namespace {

namespace fs = std::filesystem;

using Paths = std::vector<std::string>;

/// A file and what the errors call it.
using Names = std::vector<std::pair<std::string, std::string>>;

class ErrorPrinter : public Loom::LogListener {
public:
    explicit ErrorPrinter(Names names) : mNames(std::move(names)) {}

    void onLine(const Loom::Log&, const Loom::LogLine& line) override {
        if (line.level != Loom::LogLevel::Error)
            return;
        std::string message(line.message);
        for (const auto& [file, name] : mNames) {
            if (const auto at = message.find(file + ':'); at != std::string::npos)
                message.replace(at, file.size(), name);
        }
        std::cerr << message << '\n';
    }

private:
    Names mNames;
};

/// Takes the names off the sources.
Names takeNames(Paths& sources) {
    Names names;
    for (std::string& source : sources) {
        if (const auto equals = source.find('='); equals != std::string::npos) {
            if (equals + 1 < source.size())
                names.emplace_back(source.substr(0, equals), source.substr(equals + 1));
            source.resize(equals);
        }
    }
    return names;
}

template <class Desc>
bool packOne(const Paths& sources, const std::string& output) {
    if (sources.size() != 1)
        throw std::runtime_error(output + " is made of exactly one source");
    Desc desc;
    return desc.initFromXmlFile(sources.front(), Loom::DefaultResourceLoader()) &&
           desc.storeAsBinFile(output);
}

/// The output is named after the level. Its sources are read in the order in which the game reads them.
bool packLevel(const Paths& sources, const std::string& output) {
    const std::string name = fs::path(output).stem().stem();
    Loom::LevelDesc level(name);
    for (const char* suffix : Loom::LevelDesc::kSourceSuffixes) {
        for (const std::string& source : sources) {
            if (fs::path(source).filename() == name + suffix &&
                !level.addGameObjectsFromXmlFile(source, Loom::DefaultResourceLoader()))
                return false;
        }
    }
    return level.storeAsBinFile(output);
}

bool packQuests(const Paths& sources, const std::string& output) {
    Loom::QuestManagerDesc all;
    for (const std::string& source : sources) {
        Loom::QuestManagerDesc file;
        if (!file.initFromXmlFile(source, Loom::DefaultResourceLoader()))
            return false;
        all.quests.insert(all.quests.end(), file.quests.begin(), file.quests.end());
    }
    return all.storeAsBinFile(output);
}

/// Each logs a failure and returns false.
const std::map<std::string, bool (*)(const Paths& sources, const std::string& output)> kKinds = {
    {"levels", packOne<Mfd::LevelsDesc>},
    {"level", packLevel},
    {"object", packOne<Loom::GameObjectDesc>},
    {"quests", packQuests},
    {"conversations", Loom::ConversationManager::storeAsBinFile},
    {"cutscenes", Loom::CutsceneManager::storeAsBinFile},
};

/// An engine without a game or media. It has the GUI, whose components are part of what a level describes.
Loom::ApplicationOptions getEngineOptions(const fs::path& workFolder) {
    Loom::ApplicationOptions options;
    options.gameDirectory = fs::current_path();
    options.userDirectory = workFolder;
    options.plugins = {"Plugin_WickerGUISystem"};
    options.settings = {{"media_directory", workFolder}, {"sound_output", "none"}};
    options.displayMode = Loom::DisplayMode::Headless;
    return options;
}

bool check(const std::string& source, const std::string& name) {
    std::ifstream file(source, std::ios::binary);
    if (!file)
        throw std::runtime_error(name + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    TiXmlDocument document;
    const TiXmlElement& root = Loom::XmlHelper::parseDocument(text.str(), name, document);
    if (name.ends_with(".imageset"))
        Wicker::GUI::ImageSet().readXml(root, name);
    return true;
}

bool run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "check")
        return check(arguments[1], arguments[2]);
    if (arguments.size() < 3 || !kKinds.contains(arguments[1]))
        throw std::runtime_error("usage: packer WORK_FOLDER "
                                 "levels|level|object|quests|conversations|cutscenes OUTPUT [SOURCE.xml]...");

    Paths sources(arguments.begin() + 3, arguments.end());
    Names names = takeNames(sources);
    Loom::Application engine(getEngineOptions(arguments[0]));
    engine.start(); // logs that the GUI's media are missing, which is of no account here
    Loom::LogManager::getDefaultLog().addListener(Loom::makePtr<ErrorPrinter>(std::move(names)));
    return kKinds.at(arguments[1])(sources, arguments[2]);
}

} // namespace
} // namespace Packer

int main(int argc, char** argv) try {
    return Packer::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
