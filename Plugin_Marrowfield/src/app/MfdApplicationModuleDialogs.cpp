// What scripts put over the scene: the message box, the conversation screen and movies.

#include "app/MfdApplicationModule.h"

#include "screens/GUIMessageBox.h"

#include "Loom/ConversationPresenter.h"
#include "Loom/GUIAlignmentHelper.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/Logging.h"
#include "Loom/StringUtil.h"
#include "Wicker/WickerGUIVideoElement.h"

namespace Mfd {

using Wicker::GUI::WickerGUIVideoElement;

namespace {

constexpr unsigned kMovieDepth = 90;

/// Null, after a line in the log, for a window of another kind.
WickerGUIVideoElement* asVideoElement(Loom::GUIWindow& window, const char* source) {
    auto* video = dynamic_cast<WickerGUIVideoElement*>(&window);
    if (!video)
        Loom::logError(source, "The window '" + window.getNameAsString() + "' is no video element");
    return video;
}

/// Beyond each edge by a pixel.
void coverScreen(Loom::GUIWindow& window) {
    // The corner starts one pixel outside and the size adds two, so a parent 1920 pixels wide is
    // covered from -1 to 1921, before the scale is applied.
    window.setPosition({{0, -1}, {0, -1}});
    window.setSize({{1, 2}, {1, 2}});
    window.setScale(Loom::GUIAlignmentHelper::GlobalScaleFactor);
    window.centerPivot();
}

} // namespace

void MfdApplicationModule::showMessageBox(const Loom::ObjectName& textID) {
    // The -200 pixels are half the width of 400, which centres the box: on a screen 1000 pixels
    // wide it reaches from 300 to 700. Its top lies 15% down.
    showMessageBox(textID, {0.5f, -200, 0.15f, 0}, {0, 400, 0, 200});
}

void MfdApplicationModule::showMessageBox(const Loom::ObjectName& textID, const Ogre::Vector4& position,
                                          const Ogre::Vector4& size) {
    mMessageBox->setText(textID);
    mMessageBox->setPosition(position);
    mMessageBox->setSize(size);
    mMessageBox->show();
}

void MfdApplicationModule::hideMessageBox() {
    mMessageBox->close();
}

void MfdApplicationModule::setUpChoicePresenter() {
    mChoicePresenter.setUseSpeakerColours(false);
    mChoicePresenter.setChoiceColour(Ogre::ColourValue::White);
    mChoicePresenter.setHighlightColour(Ogre::ColourValue(0.67f, 0.38f, 0.3f));
    mChoicePresenter.setFontName("Univers-14");
    // The presenter is registered by address and remains a member of this module, so the pointer
    // is good only while the module lives.
    Loom::ConversationPresenter::setConversationMultiChoicePresenter(&mChoicePresenter);
}

void MfdApplicationModule::showInitialBackgroundImage() {
    mChoicePresenter.showInitialBackgroundImage("intro_cut_1.png");
}

// The name serves both as the name of the window and as that of the movie file, so a second call
// with it reuses the window. Position and size are ignored, because a movie covers the whole
// screen.
void MfdApplicationModule::playMovie(const std::string& name, const Ogre::Vector4&, const Ogre::Vector4&) {
    auto& windows = Loom::GUIWindowManager::getInstance();
    Loom::GUIWindow* window = windows.getByName(name);
    if (!window)
        window = windows.create(name, WickerGUIVideoElement::kTypeName);
    WickerGUIVideoElement* video = asVideoElement(*window, "Mfd::MfdApplicationModule::playMovie");
    if (!video)
        return;

    // With small movies "intro.ogg" is played from "intro_low.ogg". The window keeps the full
    // name, so stopMovie() finds it under either setting.
    video->setImage(mUseSmallMovies ? Loom::StringUtil::removeSubstring(name, ".ogg") + "_low.ogg" : name);
    video->show();
    video->moveToFront();
    video->setEnabled(false);
    video->play();
    video->setDepth(kMovieDepth);
    coverScreen(*video);
}

void MfdApplicationModule::stopMovie(const std::string& name) {
    auto& windows = Loom::GUIWindowManager::getInstance();
    Loom::GUIWindow* window = windows.getByName(name);
    // An unknown name is passed over in silence. The check of the kind keeps a script from
    // destroying some other window by its name.
    if (window && asVideoElement(*window, "Mfd::MfdApplicationModule::stopMovie"))
        windows.destroy(name);
}

} // namespace Mfd
