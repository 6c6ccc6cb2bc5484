#pragma once

#include "Loom/Object.h"

#include <string>

namespace Loom {
struct ConversationPictures;
}
namespace Wicker::GUI {
class Frame;
}

namespace Mfd {

/// The pictures behind a conversation: a background and, on either side, a figure or a portrait. Its shapes
/// are loaded on first use, and a picture's texture is unloaded when it is shown no more. Without its
/// layout a conversation goes on with no pictures.
class ConversationScreen {
public:
    void fadeIn();
    /// The pictures go when the fade is over.
    void fadeOut();

    /// A name may lack its ".png". An empty one leaves a figure or the background as it is; "0x0" is no
    /// speaker or, as the background, a veil.
    void showPictures(const Loom::ConversationPictures& pictures);
    /// At once, so that the next fadeIn() has nothing to do.
    void showInitialBackground(const std::string& picture);

private:
    /// Null when the layout lacks it or cannot be read; the reason is logged once.
    Wicker::GUI::Frame* findFrame(const char* name);
    bool releaseSpeakerImages(const Loom::EventArgs&);

    bool mSkipFadeIn = false;
    bool mLayoutIsDamaged = false;
    Loom::ConnectionPtr mFadeOutConnection;
};

} // namespace Mfd
