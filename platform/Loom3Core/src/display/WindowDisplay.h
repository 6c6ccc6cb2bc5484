#pragma once

#include "display/Display.h"
#include "display/OgreHost.h"

#include <SDL_events.h>

#include <map>

struct _XDisplay;

namespace Loom {

class RectanglePainter;

/// An SDL window on X11, filled by a child window that OGRE draws with OpenGL.
class WindowDisplay : public Display {
public:
    /// Throws when there is no X server.
    explicit WindowDisplay(const std::filesystem::path& ogreLogFile);
    ~WindowDisplay() override;

    Rect2D getDesktopSize() const override;
    std::vector<Rect2D> getVideoModes() const override;

    Rect2D openWindow(WindowRequest request) override;
    Ogre::SceneManager* getSceneManager() const override { return mScene; }
    Ogre::RenderWindow* getRenderWindow() const override { return mRenderWindow; }
    void resize(const Rect2D& size, const Rect2D& minimum) override;
    void setIcon(const std::string& resourceName) override;
    void pollEvents() override;

    void drawFrame(const Ogre::ColourValue& background, const std::function<void()>& drawForeground) override;
    void drawRectangle(const Ogre::FloatRect& area, const Ogre::ColourValue& colour,
                       const Ogre::TexturePtr& texture) override;

    void setCursorVisible(bool visible) override;
    void setCursorPicture(const std::string& resourceName) override;
    void moveCursor(const Ogre::Vector2& pixels) override;

private:
    /// While it lasts, a lost connection to the X server ends the process at once (see WindowDisplay.cpp).
    struct SdlSession {
        SdlSession();
        ~SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;

        int (*previousIOErrorHandler)(_XDisplay*) = nullptr;
    };

    struct SdlDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };

    void createSdlWindow();
    void createRenderWindow();
    Rect2D getWindowSize() const;
    void handle(const SDL_Event& event);

    // In this order, so that OGRE goes before the window that it draws in.
    SdlSession mSdl;
    std::unique_ptr<SDL_Window, SdlDeleter> mWindow;
    std::map<std::string, std::unique_ptr<SDL_Cursor, SdlDeleter>> mCursors;
    OgreHost mOgre;
    std::unique_ptr<RectanglePainter> mPainter;

    WindowRequest mRequest;
    Ogre::RenderWindow* mRenderWindow = nullptr;
    Ogre::SceneManager* mScene = nullptr;
};

} // namespace Loom
