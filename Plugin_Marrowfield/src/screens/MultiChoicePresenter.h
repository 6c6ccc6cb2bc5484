#pragma once

#include "screens/ConversationScreen.h"

#include "Loom/ConversationMultiChoicePresenter.h"
#include "Loom/Singleton.h"

#include <OgreColourValue.h>

#include <string>
#include <vector>

namespace Mfd {

/// Shows a conversation's pictures, and offers its answers as lines on a strip at the bottom of the screen,
/// to be chosen by mouse, keys or pad.
class MultiChoicePresenter : public Loom::ConversationMultiChoicePresenter,
                             public Loom::Singleton<MultiChoicePresenter> {
public:
    /// Further answers are not offered.
    static constexpr std::size_t kMaxChoices = 9;

    void show() override { mScreen.fadeIn(); }
    void hide() override { mScreen.fadeOut(); }
    void showSpeakers(Loom::GUIWindow& lineWindow) override;
    void presentChoices() override;
    void clearChoices() override;

    /// Covers the scene at once, until the end of the next conversation.
    void showInitialBackgroundImage(const std::string& picture) { mScreen.showInitialBackground(picture); }

    void setFontName(const std::string& name) { mFontName = name; }
    /// Whether an answer has its speaker's talk colour, where there is one, instead of the choice colour.
    void setUseSpeakerColours(bool use) { mUseSpeakerColours = use; }
    void setChoiceColour(const Ogre::ColourValue& colour) { mChoiceColour = colour; }
    void setHighlightColour(const Ogre::ColourValue& colour) { mHighlightColour = colour; }

private:
    void addChoice(Loom::ConversationSentence* answer);
    Ogre::ColourValue getRestingColour(const Loom::GUIWindow& line) const;

    void highlight(Loom::GUIWindow& line);
    // Both wrap round, and start at their end of the list when no line is current.
    void selectNextChoice();
    void selectPreviousChoice();
    /// Frees every line. Does nothing for null.
    void choose(const Loom::GUIWindow* line);

    bool onChoiceMouseEntered(const Loom::EventArgs& args);
    bool onChoiceMouseLeft(const Loom::EventArgs& args);
    bool onChoiceClicked(const Loom::EventArgs& args);
    bool onKeyPressed(const Loom::EventArgs& args);
    bool onControllerButtonPressed(const Loom::EventArgs& args);

    ConversationScreen mScreen;

    std::string mFontName = "Univers-14";
    bool mUseSpeakerColours = false;
    Ogre::ColourValue mChoiceColour{0.7f, 0.7f, 0.7f, 1};
    Ogre::ColourValue mHighlightColour = Ogre::ColourValue::White;

    std::vector<Loom::GUIWindow*> mChoiceWindows; // each with its answer as user data
    Loom::GUIWindow* mCurrentChoice = nullptr;    // stays when the mouse leaves it
    std::vector<Loom::ConnectionPtr> mConnections;
};

} // namespace Mfd
