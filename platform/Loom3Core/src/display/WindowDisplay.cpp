#include "display/WindowDisplay.h"

#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "display/RectanglePainter.h"
#include "display/SdlInput.h"

#include <OgreCamera.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Last, as X11's macros get in the way of every other header.
#include <SDL_syswm.h>

namespace Loom {
namespace {

constexpr int kPrimaryDisplay = 0;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void throwSdlError(const std::string& what) {
    throw Exception(what + " (" + SDL_GetError() + ")");
}

Rect2D toSize(int width, int height) {
    return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

/// Null, with a line in the log, for a picture that cannot be read.
Surface loadSurface(const std::string& resourceName) {
    Surface surface(nullptr, SDL_FreeSurface);
    try {
        Ogre::Image image;
        image.load(resourceName, Ogre::RGN_AUTODETECT);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.getWidth()),
                                                     static_cast<int>(image.getHeight()), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
        if (surface) {
            const Ogre::PixelBox target(image.getWidth(), image.getHeight(), 1, Ogre::PF_A8R8G8B8,
                                        surface->pixels);
            Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), target);
        }
    } catch (const Ogre::Exception& error) {
        logError("Loom::WindowDisplay::loadSurface", resourceName + ": " + error.getDescription());
        surface.reset();
    }
    return surface;
}

/// Full screen changes the video mode only if the display has one that fits the size better than its own.
Uint32 getFullscreenFlag(const Rect2D& size, const Rect2D& desktopSize) {
    const SDL_DisplayMode wanted{0, static_cast<int>(size.width), static_cast<int>(size.height), 0, nullptr};
    SDL_DisplayMode closest;
    const bool hasOwnMode = SDL_GetClosestDisplayMode(kPrimaryDisplay, &wanted, &closest) &&
                            toSize(closest.w, closest.h) != desktopSize;
    return hasOwnMode ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
}

/// Xlib calls this when the X server has gone, deep inside SDL or OpenGL, and ends the process itself if it
/// returns. Every window and GL context went with the server, so nothing may be taken down any more: OGRE,
/// the window and the plug-ins' drawings would all speak to it again, and static destructors would find them
/// half gone. The run ends here, as a failure. Nothing is lost by that: the log is written line by line, and
/// settings and saves at the moment they change.
[[noreturn]] int endOnLostDisplay(_XDisplay* display) {
    const std::string reason =
        std::string("the connection to the display ") + DisplayString(display) + " is lost";
    logError("Loom::WindowDisplay", "The game ends: " + reason);
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, reason.c_str());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

WindowDisplay::SdlSession::SdlSession() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE); // OGRE draws through GLX
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throwSdlError("cannot open a display: start the game on a desktop, or set DISPLAY");
    previousIOErrorHandler = XSetIOErrorHandler(endOnLostDisplay);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logNotice("Loom::WindowDisplay::WindowDisplay", std::string("No game pads: ") + SDL_GetError());
}

WindowDisplay::SdlSession::~SdlSession() {
    SDL_Quit();
    XSetIOErrorHandler(previousIOErrorHandler);
}

WindowDisplay::WindowDisplay(const std::filesystem::path& ogreLogFile) : mOgre(ogreLogFile) {
    mOgre.loadPlugin("RenderSystem_GL");
    Ogre::Root& root = mOgre.getRoot();
    root.setRenderSystem(root.getAvailableRenderers().at(0));
    root.initialise(/*autoCreateWindow*/ false);
}

WindowDisplay::~WindowDisplay() = default;

Rect2D WindowDisplay::getDesktopSize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(kPrimaryDisplay, &mode) != 0)
        throwSdlError("cannot read the size of the desktop");
    return toSize(mode.w, mode.h);
}

std::vector<Rect2D> WindowDisplay::getVideoModes() const {
    std::vector<Rect2D> sizes;
    SDL_DisplayMode mode;
    for (int index = 0; SDL_GetDisplayMode(kPrimaryDisplay, index, &mode) == 0; ++index)
        sizes.push_back(toSize(mode.w, mode.h));
    return sizes;
}

Rect2D WindowDisplay::openWindow(WindowRequest request) {
    mRequest = std::move(request);
    createSdlWindow();
    createRenderWindow();

    mScene = mOgre.getRoot().createSceneManager();
    Ogre::Camera* camera = mScene->createCamera("Screen");
    mScene->getRootSceneNode()->attachObject(camera);
    mPainter = std::make_unique<RectanglePainter>(*mScene, *mRenderWindow->addViewport(camera));
    return getWindowSize();
}

void WindowDisplay::createSdlWindow() {
    const Uint32 flags = mRequest.fullscreen ? getFullscreenFlag(mRequest.size, getDesktopSize()) : 0;
    // Without a window manager nothing grants full screen, and the window keeps the size it is made with:
    // made as large as the desktop, it fills the screen all the same.
    const Rect2D size = flags == SDL_WINDOW_FULLSCREEN_DESKTOP ? getDesktopSize() : mRequest.size;
    mWindow.reset(SDL_CreateWindow(mRequest.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   flags | SDL_WINDOW_RESIZABLE));
    if (!mWindow)
        throwSdlError("cannot open the window");
}

void WindowDisplay::createRenderWindow() {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(mWindow.get(), &system))
        throwSdlError("cannot reach the window");

    const Ogre::NameValuePairList parameters = {
        {"parentWindowHandle", std::to_string(system.info.x11.window)}, {"vsync", "true"}};
    const Rect2D size = getWindowSize();
    mRenderWindow = mOgre.getRoot().createRenderWindow(mRequest.title, size.width, size.height,
                                                       /*fullScreen*/ false, &parameters);
}

// SDL gives the size that it asked for, which a full-screen window may never get: the X server's is the one
// that the picture fills and the mouse moves in.
Rect2D WindowDisplay::getWindowSize() const {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(mWindow.get(), &system) &&
        XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes))
        return toSize(attributes.width, attributes.height);

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    return toSize(width, height);
}

void WindowDisplay::resize(const Rect2D& size, const Rect2D& minimum) {
    if (!mRequest.fullscreen) {
        if (size != getWindowSize())
            SDL_SetWindowSize(mWindow.get(), static_cast<int>(size.width), static_cast<int>(size.height));
        if (minimum.width > 0)
            SDL_SetWindowMinimumSize(mWindow.get(), static_cast<int>(minimum.width),
                                     static_cast<int>(minimum.height));
    }
    mRenderWindow->resize(size.width, size.height);
    mRenderWindow->windowMovedOrResized();
}

void WindowDisplay::setIcon(const std::string& resourceName) {
    if (const Surface surface = loadSurface(resourceName))
        SDL_SetWindowIcon(mWindow.get(), surface.get());
}

void WindowDisplay::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void WindowDisplay::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        mRequest.onClosed();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            mRequest.onResized(getWindowSize());
        break;
    case SDL_CONTROLLERDEVICEADDED:
        SDL_GameControllerOpen(event.cdevice.which); // SDL_Quit closes those that are still plugged in
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        break;
    default:
        injectSdlEvent(event);
    }
}

void WindowDisplay::drawFrame(const Ogre::ColourValue& background,
                              const std::function<void()>& drawForeground) {
    Ogre::Viewport* viewport = mRenderWindow->getViewport(0);
    viewport->setBackgroundColour(background);

    mRenderWindow->_beginUpdate();
    mRenderWindow->_updateViewport(viewport);
    drawForeground();
    mRenderWindow->_endUpdate();
    mRenderWindow->swapBuffers();
}

void WindowDisplay::drawRectangle(const Ogre::FloatRect& area, const Ogre::ColourValue& colour,
                                  const Ogre::TexturePtr& texture) {
    mPainter->draw(area, colour, texture);
}

void WindowDisplay::setCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void WindowDisplay::setCursorPicture(const std::string& resourceName) {
    const auto [entry, isNew] = mCursors.try_emplace(resourceName);
    if (isNew && !resourceName.empty()) {
        if (const Surface surface = loadSurface(resourceName))
            entry->second.reset(SDL_CreateColorCursor(surface.get(), 0, 0));
    }
    SDL_SetCursor(entry->second ? entry->second.get() : SDL_GetDefaultCursor());
}

void WindowDisplay::moveCursor(const Ogre::Vector2& pixels) {
    SDL_WarpMouseInWindow(mWindow.get(), Math::round(pixels.x), Math::round(pixels.y));
}

} // namespace Loom
