/*
 * Drives one application from inside the test. The constructor fills in the options, create()
 * builds the application from them, and start() builds one if needed and starts it. After that
 * frame() passes time, with step() and screenshot() built on it, while input goes straight to the
 * input system. Resources are written to a temporary folder, which is indexed again if OGRE
 * already knows it. TearDown() ends the application while the fixture's folders still exist.
 */
#include "support/EngineTest.h"

#include "Loom/InputSystem.h"
#include "Loom/TaskManager.h"
#include "Loom/Timer.h"

#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

#include <codecvt>
#include <locale>

using Loom::KeyCode;

namespace {

Loom::InputSystem& input() {
    return Loom::InputSystem::getInstance();
}

// The buffer comes from OGRE's allocator because autoDelete makes the image free it the same way.
// The pixels start uninitialised, so callers must fill all of them.
Ogre::Image makeImage(unsigned width, unsigned height, Ogre::PixelFormat format) {
    auto* pixels = OGRE_ALLOC_T(Ogre::uchar, Ogre::PixelUtil::getMemorySize(width, height, 1, format),
                                Ogre::MEMCATEGORY_GENERAL);
    Ogre::Image image;
    image.loadDynamicImage(pixels, width, height, 1, format, /*autoDelete*/ true);
    return image;
}

/// Reads the picture when it is complete, before the buffers are swapped.
struct FrameGrabber : Ogre::RenderTargetListener {
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override {
        image = makeImage(event.source->getWidth(), event.source->getHeight(), Ogre::PF_BYTE_RGB);
        event.source->copyContentsToMemory(image.getPixelBox(), image.getPixelBox());
    }

    Ogre::Image image;
};

} // namespace

EngineTest::EngineTest() {
    options.gameDirectory = BUILT_GAME_DIR;
    options.userDirectory = userFolder.path();
    options.resourceFolders = {mResourceFolder.path()};
    options.displayMode = Loom::DisplayMode::Headless;
    options.fixedTimeStep = kFrameTime;
    options.settings["sound_output"] = "none";
    std::filesystem::create_directories(options.gameDirectory);
}

EngineTest::~EngineTest() = default;

void EngineTest::TearDown() {
    stop();
}

Loom::Application& EngineTest::create() {
    // Assigning alone would build the second application while the first still lived.
    stop();
    mApplication = std::make_unique<Loom::Application>(options);
    return *mApplication;
}

// An application from create() is kept when no plug-ins are named. Naming some builds a new one,
// since options are handed over at construction, and the list stays in options for a later
// start().
void EngineTest::start(const std::vector<std::string>& plugins) {
    if (!plugins.empty())
        options.plugins = plugins;
    if (!mApplication || !plugins.empty())
        create();
    mApplication->start();
}

void EngineTest::stop() {
    mApplication.reset();
    std::filesystem::current_path(
        std::filesystem::temp_directory_path()); // the game folder may be about to go
}

void EngineTest::writeResource(const std::string& name, std::string_view contents) {
    mResourceFolder.write(name, contents);
    indexResources();
}

void EngineTest::writeImage(const std::string& name, const Ogre::Image& image) {
    // Encoding needs OGRE's codecs, which only an application has.
    const bool wasRunning = mApplication != nullptr;
    // A temporary application is stopped again, so that a later start() builds its own from the
    // options as they are then.
    if (!wasRunning)
        create();
    writeResource(name, Ogre::Image(image).encode("png")->getAsString());
    if (!wasRunning)
        stop();
}

void EngineTest::writeImage(const std::string& name, unsigned width, unsigned height,
                            const Ogre::ColourValue& colour) {
    Ogre::Image image = makeImage(width, height, Ogre::PF_A8R8G8B8);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x)
            image.setColourAt(colour, x, y, 0);
    }
    writeImage(name, image);
}

void EngineTest::indexResources() {
    auto* resources = Ogre::ResourceGroupManager::getSingletonPtr();
    // OGRE indexes the files of a location when it is added, so a new file is found only once the
    // location is removed and added again. Without OGRE, or before it knows the folder, there is
    // nothing to refresh.
    if (resources && resources->resourceLocationExists(mResourceFolder.path(), Ogre::RGN_DEFAULT)) {
        resources->removeResourceLocation(mResourceFolder.path(), Ogre::RGN_DEFAULT);
        resources->addResourceLocation(mResourceFolder.path(), "FileSystem", Ogre::RGN_DEFAULT);
    }
}

void EngineTest::frame(float seconds) {
    Loom::Timer::getInstance().setNextFrameTime(seconds);
    Loom::TaskManager::getInstance().runFrame();
}

void EngineTest::step(float seconds) {
    // The slack is needed because 0.02f is not exact. step(0.05f) runs frames of 0.02, 0.02 and
    // 0.01; step(0.1f) runs five, where the few billionths left over would otherwise make a sixth.
    constexpr double kRoundingError = 1e-5;
    for (double left = seconds; left > kRoundingError; left -= kFrameTime)
        frame(left > kFrameTime - kRoundingError ? kFrameTime : static_cast<float>(left));
}

void EngineTest::moveMouse(float x, float y) {
    input().injectMousePosition({x, y});
}

void EngineTest::press(KeyCode key) {
    input().injectKeyDown(key);
}

void EngineTest::release(KeyCode key) {
    input().injectKeyUp(key);
}

void EngineTest::click(KeyCode button) {
    press(button);
    release(button);
}

void EngineTest::click(float x, float y, KeyCode button) {
    moveMouse(x, y);
    click(button);
}

void EngineTest::click(const Ogre::Vector2& position, KeyCode button) {
    click(position.x, position.y, button);
}

void EngineTest::key(KeyCode key, unsigned modifiers) {
    std::vector<KeyCode> keys;
    if (modifiers & Loom::KeyModifier::Control)
        keys.push_back(KeyCode::LeftControl);
    if (modifiers & Loom::KeyModifier::Alt)
        keys.push_back(KeyCode::LeftAlt);
    if (modifiers & Loom::KeyModifier::Shift)
        keys.push_back(KeyCode::LeftShift);
    keys.push_back(key);

    // Modifiers go down first and come up last, so they are held for both events of the key:
    // Control and Shift with A presses Control, Shift, A and releases A, Shift, Control.
    for (const KeyCode held : keys)
        press(held);
    for (const KeyCode held : std::views::reverse(keys))
        release(held);
}

// Each code point becomes one key press with no key code and no release. Malformed UTF-8 makes
// from_bytes throw std::range_error.
void EngineTest::type(std::string_view text) {
    std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t> utf8;
    for (const char32_t character : utf8.from_bytes(std::string(text)))
        input().injectKeyDown(KeyCode::None, character);
}

void EngineTest::pad(Loom::PadButton button) {
    input().injectPadButtonDown(button);
    input().injectPadButtonUp(button);
}

void EngineTest::resize(unsigned width, unsigned height) {
    app().setWindowSize({width, height});
}

Ogre::Image EngineTest::screenshot() {
    Ogre::RenderWindow* window = app().getRenderWindow();
    if (!window)
        throw std::logic_error("A screenshot needs DisplayMode::Window");
    FrameGrabber grabber;
    window->addListener(&grabber);
    frame(0);
    // The grabber lives on the stack, so the window must let go of it before the return.
    window->removeListener(&grabber);
    return grabber.image;
}

void EngineTest::saveScreenshot(const std::string& path) {
    screenshot().save(path);
}

Ogre::ColourValue EngineTest::pixel(unsigned x, unsigned y) {
    return screenshot().getColourAt(x, y, 0);
}

testing::AssertionResult coloursMatch(const Ogre::ColourValue& actual, const Ogre::ColourValue& expected,
                                      float tolerance) {
    const Ogre::ColourValue difference = actual - expected;
    if (std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}
