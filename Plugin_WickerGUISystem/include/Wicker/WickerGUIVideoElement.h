#pragma once

#include "Wicker/WickerGUIWindow.h"

namespace Ogre {
class TheoraVideoClip;
}

namespace Wicker::GUI {

/// "GUIVideoElement": a window that plays a Theora movie. It fires none of a window's events.
///
/// The picture is centred on the window's origin, so it fills the window once that has centerPivot().
class WickerGUIVideoElement : public WickerGUIWindow {
public:
    static constexpr const char* kTypeName = "GUIVideoElement";

    explicit WickerGUIVideoElement(const Loom::ObjectDesc& desc);
    ~WickerGUIVideoElement() override;

    /// Gives the window a fresh frame, "VideoFrame/" and that name.
    void init(const Loom::ObjectName& windowName);

    Loom::ObjectName getTypeName() const override { return kTypeName; }
    void setVisible(bool visible) override { frame().setVisible(visible); }

    /// The movie file that play() plays.
    void setImage(const std::string& fileName) override { mFileName = fileName; }

    /// From the start, in a black window of the movie's size. It ends the movie of any other element.
    /// Throws Ogre::ItemIdentityException when the file cannot be played.
    void play();
    void stop();
    /// Pauses a movie that plays, and resumes one that is paused.
    void pause();
    void unpause();
    /// Does nothing: play() starts again.
    void rewind() {}

private:
    void createClip();
    void createPicture();
    void setPaused(bool paused);

    std::string mFileName;
    Loom::WeakRef<Ogre::TheoraVideoClip> mClip;
    OwnedShape<Frame> mPicture;
    Loom::ObjectName mImageSetName; // of the set that was made for the clip's texture
    bool mPaused = false;
};

} // namespace Wicker::GUI
