/*
 * Shows a conversation's background and two speakers by swapping images on the frames of one
 * layout. Each access goes through findFrame(), which loads the layout when its background shape
 * is absent. showPictures() passes each side to showSpeaker(), which picks the large figure or the
 * small portrait by the picture's name. fadeOut() animates the background, and the end of that
 * animation calls releaseSpeakerImages() to clear the frames. showInitialBackground() sets a flag
 * that makes the next fadeIn() skip its animation.
 */
#include "screens/ConversationScreen.h"

#include "app/GameConstants.h"

#include "Loom/ConversationDesc.h"
#include "Loom/Interpolator.h"
#include "Loom/Logging.h"
#include "Loom/StringUtil.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ShapeManager.h"

namespace Mfd {

using Loom::UVector2;
using Wicker::GUI::Frame;
using Wicker::GUI::ImageSet;
using Wicker::GUI::ShapeManager;

namespace {

constexpr const char* kLayoutFile = "conv_frame.gui_shape.xml";
constexpr const char* kBackground = "conv_bg_img";
constexpr std::string_view kNoPicture = "0x0";
constexpr const char* kVeil = "dialog_layer.png";
constexpr float kFadeSeconds = 0.5f;

struct Side {
    const char* figure;
    const char* portrait;
    UVector2 figurePosition;
};

constexpr Side kLeft{"left_speaker_img", "left_speaker_img_small", UVector2::relative(-0.1f, 0)};
constexpr Side kRight{"right_speaker_img", "right_speaker_img_small", UVector2::relative(0.1f, 0)};

constexpr UVector2 kFigureSize = UVector2::relative(0.8f, 1.0666667f);
constexpr unsigned kFigureDepth = 80;
constexpr unsigned kForegroundFigureDepth = 75;

/// With a little to spare, so that no line of the scene shows at an edge.
void coverSheet(Frame& frame) {
    // The frame reaches one pixel beyond the sheet at the left, top and right, and seven at the
    // bottom (8 - 1).
    frame.setSize({{1, 2}, {1, 8}});
    frame.setPosition({{0, -1}, {0, -1}});
}

std::string toFileName(const std::string& picture) {
    return picture.ends_with(".png") ? picture : picture + ".png";
}

void unloadPicture(ImageSet* imageSet) {
    // An image set that is not a single image stays loaded, as other frames may draw from it.
    if (imageSet && imageSet->isSingleImageSet())
        imageSet->unload();
}

/// False when there is no such picture.
bool setPicture(Frame& frame, const std::string& fileName) {
    const ImageSet* imageSet = Wicker::GUI::ImageSetManager::getInstance().getByName(fileName);
    // Asking again for the picture already on show must not unload the texture in use.
    if (imageSet != frame.getImageSet())
        unloadPicture(frame.getImageSet());
    if (imageSet)
        frame.setBackgroundImageName(fileName, fileName);
    return imageSet != nullptr;
}

void clearPicture(Frame& frame) {
    // The set is fetched first, because the frame no longer refers to it once its image name is
    // cleared. The unloading waits until the frame has let go.
    ImageSet* imageSet = frame.getImageSet();
    frame.setBackgroundImageName(Loom::ObjectName::EMPTY, Loom::ObjectName::EMPTY);
    unloadPicture(imageSet);
}

void showSpeaker(Frame& figure, Frame& portrait, const Side& side, const std::string& picture) {
    figure.setDepth(Loom::StringUtil::contains(picture, "foreground") ? kForegroundFigureDepth
                                                                      : kFigureDepth);

    // A name such as "anna_portrait" fills the portrait and clears the figure. An unknown picture
    // hides the frame.
    if (Loom::StringUtil::contains(picture, "portrait")) {
        clearPicture(figure);
        portrait.setVisible(setPicture(portrait, toFileName(picture)));
        return;
    }

    // This happens for an empty name too: the portrait goes while the figure stays.
    clearPicture(portrait);
    if (picture == kNoPicture) {
        clearPicture(figure);
    } else if (!picture.empty()) {
        figure.setVisible(setPicture(figure, toFileName(picture)));
        figure.setSize(kFigureSize);
        figure.setPosition(side.figurePosition);
    }
}

void showBackground(Frame& background, const std::string& picture) {
    if (picture.empty() || !setPicture(background, picture == kNoPicture ? kVeil : toFileName(picture)))
        return;
    background.setVisibilityFlags(SceneFlag::kPlayAndStory);
    background.setVisible(true);
}

} // namespace

void ConversationScreen::fadeIn() {
    Frame* background = findFrame(kBackground);
    if (!background)
        return;
    coverSheet(*background);
    // Reads and resets the flag in one step, so only one fade is skipped.
    if (std::exchange(mSkipFadeIn, false))
        return;
    // Alpha drops to 0 before the frame is shown, or it could appear for a moment at its old
    // alpha.
    background->setAlpha(0);
    background->setVisible(true);
    background->animate("Alpha", 1.0f, kFadeSeconds);
}

void ConversationScreen::fadeOut() {
    Frame* background = findFrame(kBackground);
    if (!background)
        return;
    background->setVisible(true);
    // The animation's destruction serves as the signal that the fade is over; clearing the
    // pictures sooner would make them vanish while still visible.
    mFadeOutConnection = background->animate("Alpha", 0.0f, kFadeSeconds)
                             .subscribe(Loom::Object::EventAboutToBeDestroyed, this,
                                        &ConversationScreen::releaseSpeakerImages);
}

void ConversationScreen::showPictures(const Loom::ConversationPictures& pictures) {
    for (const auto& [side, picture] :
         {std::pair(&kLeft, &pictures.left), std::pair(&kRight, &pictures.right)}) {
        Frame* figure = findFrame(side->figure);
        Frame* portrait = findFrame(side->portrait);
        // showSpeaker() works on both frames, so a side that lacks either is left out.
        if (figure && portrait)
            showSpeaker(*figure, *portrait, *side, *picture);
    }
    if (Frame* background = findFrame(kBackground))
        showBackground(*background, pictures.background);
}

void ConversationScreen::showInitialBackground(const std::string& picture) {
    Frame* background = findFrame(kBackground);
    if (!background)
        return;
    // An earlier conversation has left it clear, or is still fading it out.
    background->animate("Alpha", 1.0f, 0);
    // The name is used as it stands: unlike in showPictures(), no ".png" is added and "0x0" has no
    // special meaning.
    background->setBackgroundImageName(picture, picture);
    coverSheet(*background);
    background->setVisible(true);
    mSkipFadeIn = true;
}

Frame* ConversationScreen::findFrame(const char* name) {
    auto& shapes = ShapeManager::getInstance();
    // The background shape stands for the whole layout. After a failed load the flag prevents
    // further attempts; showPictures() alone would otherwise make five, one for each frame.
    if (!shapes.getByName(kBackground) && !mLayoutIsDamaged) {
        try {
            // A new shape joins the root sheet, which may still be a menu's.
            shapes.getSheetByName(kGameSheet)->addChild(shapes.loadLayout(kLayoutFile));
        } catch (const Loom::Exception& error) {
            Loom::logError("Mfd::ConversationScreen::findFrame", error.what());
            mLayoutIsDamaged = true;
        }
    }
    // The result is null both for an unknown name and for a shape that is not a Frame.
    return dynamic_cast<Frame*>(shapes.getByName(name));
}

bool ConversationScreen::releaseSpeakerImages(const Loom::EventArgs&) {
    for (const char* name : {kBackground, kLeft.figure, kRight.figure, kLeft.portrait, kRight.portrait}) {
        if (Frame* frame = findFrame(name))
            clearPicture(*frame);
    }
    return false;
}

} // namespace Mfd
