/*
 * Keeps one sample game running in the process and lets the targets feed it files, scripts, clicks
 * and frames. get() builds it on first use in a folder of its own, starts it headless and clicks
 * through the opening until play is reached; later calls return the same game. Files reach it
 * through writeResource(), which also makes OGRE index them, and time passes for it only in run().
 * The checksum functions let altered binary input past the reader's check, so that
 * readDescription() gets to the contents.
 */
#include "support/FuzzGame.h"

#include "Loom/ConversationManager.h"
#include "Loom/Exception.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Loom/LogManager.h"
#include "Loom/Logging.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/TaskManager.h"
#include "Loom/Timer.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/TextFrame.h"

#include <OgreResourceGroupManager.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

// Empty until get() has built a game and again after shutDown(), which is how get() knows whether
// to start one.
std::unique_ptr<FuzzGame> game;

constexpr const char* kPlayState = "HiddenObjectGameState";

/// With MARROWFIELD_FUZZ_LOG set, the game's log goes to the terminal too, to see what an input does.
class Echo : public Loom::LogListener {
    void onLine(const Loom::Log&, const Loom::LogLine& line) override {
        std::cerr << line.source << ": " << line.message << '\n';
    }
};

// Called through a static in get(), so that a restart does not add the listener a second time and
// double each line.
bool echoTheLog() {
    static const auto echo = Loom::makePtr<Echo>();
    if (!std::getenv("MARROWFIELD_FUZZ_LOG"))
        return false;
    Loom::LogManager::getDefaultLog().addListener(echo);
    Loom::LogManager::getDefaultDebugLog().addListener(echo);
    return true;
}

/// The CRC-32 that binary files end with.
std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < entries.size(); ++byte) {
            entries[byte] = byte;
            // One step for each bit: the value moves right, and a 1 that falls out mixes in the
            // polynomial. Entry 128 is shifted to 1 in seven steps, and the eighth turns it into
            // 0xEDB88320.
            for (int bit = 0; bit < 8; ++bit)
                entries[byte] = entries[byte] >> 1 ^ (entries[byte] & 1 ? 0xEDB88320 : 0);
        }
        return entries;
    }();
    // The register starts with all bits set and is inverted at the end, so that no bytes at all
    // give 0.
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes)
        crc = crc >> 8 ^ table[(crc ^ byte) & 0xFF];
    return ~crc;
}

} // namespace

FuzzGame& FuzzGame::get() {
    if (!game) {
        [[maybe_unused]] static const bool isEchoing = echoTheLog();
        game.reset(new FuzzGame);
        // Registered once the game is up, so that at exit it stops before the statics made during
        // its start are destroyed. After a restart it is registered twice, and the second call
        // finds nothing to reset.
        std::atexit(shutDown);
    }
    return *game;
}

void FuzzGame::shutDown() {
    game.reset();
}

FuzzGame& FuzzGame::restart() {
    // References into the old game, such as app() or a loaded frame, dangle from here on.
    shutDown();
    return get();
}

// The process id keeps targets that run side by side out of each other's files. The two subfolders
// are built from mFolder, which therefore has to stay declared before them.
FuzzGame::FuzzGame()
    : mFolder(std::filesystem::temp_directory_path() / ("marrowfield-fuzz-" + std::to_string(getpid()))),
      mUserFolder(mFolder / "user"), mResourceFolder(mFolder / "resources") {
    std::filesystem::create_directories(mUserFolder);
    std::filesystem::create_directories(mResourceFolder);
    std::ofstream(mUserFolder / "settings-user.ini") << "window_size = 1280x960\n";
    // OpenAL reads this when it is first used, and then renders only into memory.
    setenv("ALSOFT_DRIVERS", "nothing", 1);

    Loom::ApplicationOptions options;
    options.gameDirectory = BUILT_GAME_DIR;
    options.userDirectory = mUserFolder;
    options.resourceFolders = {mResourceFolder};
    options.displayMode = Loom::DisplayMode::Headless;
    // The same step that run() gives the timer, so that a frame lasts equally long for both.
    options.fixedTimeStep = kFrameTime;
    options.plugins = {"Plugin_ZoneTreeSceneManager", "Plugin_WickerGUISystem", "Plugin_Marrowfield"};
    options.settings = {{"sound_output", "loopback"}, {"game_mode", "None"}, {"starting_level", "forest"}};
    mApplication = std::make_unique<Loom::Application>(options);
    mApplication->start();
    settle();
}

// The forest opens with a conversation and a message, through which the player clicks.
void FuzzGame::settle() {
    // At 0.05 seconds each, 100 seconds of game time.
    constexpr int kMostFrames = 2000;
    auto& conversations = Loom::ConversationManager::getInstance();
    auto& input = Loom::InputSystem::getInstance();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        run(kFrameTime);
        const Loom::ObjectName top = Loom::GameStateManager::getInstance().getTopGameStateName();
        // The box is looked for first, so that it is closed before a conversation moves on. Play
        // counts as reached only with no conversation active, even if its state is already on top.
        if (top == "MessageBox") {
            input.injectKeyDown(Loom::KeyCode::Escape);
            input.injectKeyUp(Loom::KeyCode::Escape);
        } else if (Loom::Conversation* conversation = conversations.getActiveConversation()) {
            if (Loom::ConversationBlock* block = conversation->getCurrentBlock();
                block && !block->getMultiChoiceElements().empty())
                conversations.choose(block->getMultiChoiceElements().front());
            conversations.skipLine();
        } else if (top == kPlayState) {
            return;
        }
    }
    throw std::runtime_error("the sample does not come to play");
}

FuzzGame::~FuzzGame() {
    // The application goes before the folder it works in. Leaving that folder first keeps the
    // process from standing in a removed directory, and the error codes keep the destructor from
    // throwing.
    mApplication.reset();
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(mFolder, ignored);
}

void FuzzGame::writeResource(const std::string& name, std::string_view contents) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is indexed.
    std::ofstream(mResourceFolder / name, std::ios::binary)
        .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    indexResources();
}

void FuzzGame::removeResource(const std::string& name) {
    std::filesystem::remove(mResourceFolder / name);
    indexResources();
}

Wicker::GUI::TextFrame& FuzzGame::loadTextFrame(const std::string& fileName, std::string_view layout) {
    writeResource(fileName, layout);
    // A layout whose root is another kind of shape ends in std::bad_cast.
    return dynamic_cast<Wicker::GUI::TextFrame&>(
        *Wicker::GUI::ShapeManager::getInstance().loadLayout(fileName));
}

// OGRE indexes a folder when it is added, and would not open a file that came later.
void FuzzGame::indexResources() {
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    resources.removeResourceLocation(mResourceFolder.string(), Ogre::RGN_DEFAULT);
    resources.addResourceLocation(mResourceFolder.string(), "FileSystem", Ogre::RGN_DEFAULT);
}

void FuzzGame::run(float seconds) {
    constexpr unsigned kSampleRate = Loom::SoundManagerOAL::kLoopbackRate;
    // Two values for each sample step. The cast cuts the fraction off before the doubling, so the
    // count stays even.
    std::vector<float> heard(2 * static_cast<std::size_t>(kFrameTime * kSampleRate));
    // A remainder gets a whole frame: 0.12 seconds make three, and 0 makes none. Rounding can add
    // one, as four steps taken from 0.2f in float leave a tiny rest and so a fifth frame.
    for (float left = seconds; left > 0; left -= kFrameTime) {
        Loom::SoundManagerOAL::getInstance().renderLoopback(heard);
        Loom::Timer::getInstance().setNextFrameTime(kFrameTime);
        Loom::TaskManager::getInstance().runFrame();
    }
}

bool FuzzGame::lua(const std::string& script) {
    return mApplication->getScriptInterpreter()->executeString(script);
}

void FuzzGame::click(float x, float y) {
    auto& input = Loom::InputSystem::getInstance();
    // The key events carry no position, so the pointer has to be there before the press.
    input.injectMousePosition({x, y});
    input.injectKeyDown(Loom::KeyCode::MouseLeft);
    input.injectKeyUp(Loom::KeyCode::MouseLeft);
}

std::string FuzzGame::withChecksum(std::string bytes) {
    constexpr std::size_t kChecksumSize = 4;
    if (bytes.size() < kChecksumSize)
        return bytes;
    // The last four bytes are replaced, not added to, so the size stays the same. Exactly four
    // bytes become zeros, the checksum of nothing.
    std::uint32_t checksum = crc32(std::string_view(bytes).substr(0, bytes.size() - kChecksumSize));
    // Lowest byte first: 0x11223344 is stored as 44 33 22 11.
    for (std::size_t i = bytes.size() - kChecksumSize; i < bytes.size(); ++i, checksum >>= 8)
        bytes[i] = static_cast<char>(checksum & 0xFF);
    return bytes;
}

bool FuzzGame::isBinary(const Loom::ObjectDesc& desc, std::string_view bytes) {
    std::uint32_t id = 0;
    // Also lowest byte first, so 01 02 00 00 reads as 0x0201. The cast to unsigned char keeps
    // bytes from 0x80 up from being sign-extended over the others.
    for (std::size_t i = 0; i < sizeof id && i < bytes.size(); ++i)
        id |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    return bytes.size() >= sizeof id && id == desc.getFileHeaderID();
}

bool FuzzGame::readDescription(Loom::ObjectDesc& desc, std::string_view bytes) {
    if (!isBinary(desc, bytes))
        return desc.initFromXmlText(std::string(bytes), "fuzz.xml");
    // As initFromBinFile, which takes a file name.
    try {
        // The id is tested before this, on the bytes as they came. Only the engine's own exception
        // counts as unreadable input; anything else goes on to the caller.
        desc.initFromBytes(withChecksum(std::string(bytes)));
        return true;
    } catch (const Loom::Exception& error) {
        Loom::logError("FuzzGame", std::string("Cannot read the binary input: ") + error.what());
        return false;
    }
}
