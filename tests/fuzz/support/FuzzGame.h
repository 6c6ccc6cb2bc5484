#pragma once

#include "Loom/Application.h"
#include "Loom/ObjectDesc.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Wicker::GUI {
class TextFrame;
}

/// The sample game, running without a display and without a sound device, for the fuzz targets. It starts
/// at the first call of get(), in the forest and in play, and stays up for every input that follows.
///
///     extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
///         FuzzGame& game = FuzzGame::get();
///         game.writeResource("fuzz.strings.xml", FuzzGame::text(data, size));
///         ...
///     }
class FuzzGame {
public:
    static constexpr float kFrameTime = 0.05f;

    static FuzzGame& get();
    /// Stops the game, if it runs.
    static void shutDown();
    /// Starts it anew, for an input that has left it where no other can follow, such as in a conversation
    /// that goes round for ever.
    static FuzzGame& restart();

    ~FuzzGame();
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    Loom::Application& app() { return *mApplication; }

    /// A file of the default resource group, which OGRE finds at once.
    void writeResource(const std::string& name, std::string_view contents);
    void removeResource(const std::string& name);
    /// The text frame of a one-shape layout, written as a resource and loaded under that file name.
    Wicker::GUI::TextFrame& loadTextFrame(const std::string& fileName, std::string_view layout);
    /// Where the game looks for its user files: settings, saves/ and logs/.
    const std::filesystem::path& userFolder() const { return mUserFolder; }

    /// Frames of kFrameTime, in which the sound is rendered too.
    void run(float seconds);
    /// In the game's Lua. False when the script failed, which it logs.
    bool lua(const std::string& script);
    /// With the left button, where the window's input enters; no frame runs.
    void click(float x, float y);

    static std::string text(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
    /// The bytes of a binary file with a checksum that matches the rest, so that the reader looks further.
    /// Shorter inputs stay as they are.
    static std::string withChecksum(std::string bytes);

    /// Reads the description as the game reads its files: the binary form when the bytes start with its id,
    /// and then with their checksum made to match, and XML otherwise. False, and logged, when they cannot
    /// be read.
    static bool readDescription(Loom::ObjectDesc& desc, std::string_view bytes);
    /// Whether the bytes start with the id of the description's binary files.
    static bool isBinary(const Loom::ObjectDesc& desc, std::string_view bytes);

private:
    FuzzGame();
    void settle();
    void indexResources();

    std::filesystem::path mFolder;
    std::filesystem::path mUserFolder;
    std::filesystem::path mResourceFolder;
    std::unique_ptr<Loom::Application> mApplication;
};
