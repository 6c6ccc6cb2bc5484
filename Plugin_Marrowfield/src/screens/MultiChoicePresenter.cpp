/*
 * Puts a conversation's answers on the screen as text windows over a strip and reports the chosen
 * one to the base class. presentChoices creates the windows and subscriptions, and clearChoices
 * removes them again. Mouse, keys and pad share mCurrentChoice, so one device goes on from where
 * another stopped. Each window carries its answer as user data, from which both its colour and the
 * final choice are taken.
 */
#include "screens/MultiChoicePresenter.h"

#include "app/GameConstants.h"

#include "Loom/GUIWindowManager.h"
#include "Loom/InputSystem.h"
#include "Loom/Logging.h"
#include "Loom/TalkComponent.h"

#include <algorithm>

namespace Mfd {

using Loom::GUIWindow;
using Loom::UVector2;

namespace {

constexpr const char* kStripName = "conversation_border";
constexpr float kStripTop = 0.78515625f;
constexpr float kFirstLineTop = 0.815f;
constexpr float kLineMargin = 0.03f;
constexpr float kLineHeight = 0.03f;
constexpr unsigned kVisibilityFlags = 0x33;

constexpr float kSpokenTextScale = 0.65f;

Loom::GUIWindowManager& windows() {
    return Loom::GUIWindowManager::getInstance();
}

void showAt(GUIWindow& window, const UVector2& position, const UVector2& size) {
    window.setPosition(position);
    window.setSize(size);
    window.setFrameEnabled(false);
    window.setBackgroundEnabled(false);
    window.setVisibilityFlags(kVisibilityFlags);
    window.show();
}

void showStrip() {
    GUIWindow& strip = *windows().requestImageElement(kStripName);
    strip.setImage("conversation_border.dds");
    strip.setEnabled(false);
    showAt(strip, UVector2::relative(0, kStripTop), UVector2::relative(1, 1 - kStripTop));
}

GUIWindow& getSender(const Loom::EventArgs& args) {
    return dynamic_cast<GUIWindow&>(*args.getSender());
}

Loom::ConversationSentence* getAnswer(const GUIWindow& line) {
    return static_cast<Loom::ConversationSentence*>(line.getUserData());
}

} // namespace

void MultiChoicePresenter::showSpeakers(GUIWindow& lineWindow) {
    lineWindow.setTextScale(kSpokenTextScale);
    // A line that keeps its pictures leaves those of an earlier line on the screen.
    if (const Loom::ConversationSentence* line = getCurrentElement(); line && !line->keepsPictures())
        mScreen.showPictures(line->pictures);
}

// The answers

void MultiChoicePresenter::presentChoices() {
    std::vector<Loom::ConversationSentence*> answers = getCurrentBlock()->getMultiChoiceElements();
    if (answers.size() > kMaxChoices) {
        Loom::logNotice("Mfd::MultiChoicePresenter::presentChoices",
                        "Conversation '" + getConversation()->getNameAsString() + "' has " +
                            std::to_string(answers.size()) + " answers; only the first " +
                            std::to_string(kMaxChoices) + " are offered");
        // Shortens only the local list; the conversation block keeps its answers.
        answers.resize(kMaxChoices);
    }

    // The strip is a disabled backdrop. The answers are created after it and moved to the front,
    // so that it does not cover them.
    showStrip();
    for (Loom::ConversationSentence* answer : answers)
        addChoice(answer);

    using Input = Loom::InputSystem;
    using Self = MultiChoicePresenter;
    Input& input = Input::getInstance();
    // Keys and pad are subscribed once for the whole list, whereas mouse events are subscribed for
    // each line in addChoice.
    mConnections.push_back(
        input.subscribe(Input::EventKeyPressed, this, &Self::onKeyPressed, kDialogInputPriority));
    mConnections.push_back(input.subscribe(Input::EventX360ControllerButtonPressed, this,
                                           &Self::onControllerButtonPressed, kDialogInputPriority));
}

void MultiChoicePresenter::addChoice(Loom::ConversationSentence* answer) {
    // The number of windows so far serves as the index in the window's name and for its row. It
    // starts at 0 only if clearChoices has emptied the list of the previous question.
    const std::size_t index = mChoiceWindows.size();
    GUIWindow& line = *windows().requestTextElement(getConversation()->getNameAsString() + "/multichoice_" +
                                                    std::to_string(index));
    mChoiceWindows.push_back(&line);
    // Has to come before the text colour is set, because getRestingColour reads the answer's
    // speaker from the user data.
    line.setUserData(answer);

    line.setText(getLocalizedString(answer));
    line.setFont(mFontName);
    line.setHorizontalFormatting(GUIWindow::HorizontalTextFormatting::Left);
    line.setTextColor(getRestingColour(line));
    line.setEnabled(true);
    line.moveToFront();
    // The third answer has index 2 and lies at 0.815 + 2 * 0.03 = 0.875 of the screen's height. A
    // margin on both sides leaves 0.94 of the width.
    showAt(line, UVector2::relative(kLineMargin, kFirstLineTop + kLineHeight * static_cast<float>(index)),
           UVector2::relative(1 - 2 * kLineMargin, kLineHeight));

    using Self = MultiChoicePresenter;
    mConnections.push_back(line.subscribe(GUIWindow::EventMouseEnters, this, &Self::onChoiceMouseEntered));
    mConnections.push_back(line.subscribe(GUIWindow::EventMouseLeaves, this, &Self::onChoiceMouseLeft));
    mConnections.push_back(line.subscribe(GUIWindow::EventMouseClick, this, &Self::onChoiceClicked));
}

void MultiChoicePresenter::clearChoices() {
    // Subscriptions and the current line go first, so that no handler and no pointer refers to a
    // window that is being freed. The list itself is emptied before the loop starts.
    mConnections.clear();
    mCurrentChoice = nullptr;
    windows().freeImageElement(kStripName);
    for (const GUIWindow* line : std::exchange(mChoiceWindows, {}))
        windows().freeTextElement(line->getDynamicName());
}

Ogre::ColourValue MultiChoicePresenter::getRestingColour(const GUIWindow& line) const {
    const Loom::TalkComponent* speaker =
        mUseSpeakerColours ? getConversation()->getSpeaker(getAnswer(line)->speaker) : nullptr;
    // Falls back to the choice colour when speaker colours are off or the answer's speaker is not
    // found.
    return speaker ? speaker->getTalkColor() : mChoiceColour;
}

// Choosing

void MultiChoicePresenter::highlight(GUIWindow& line) {
    // The old line is reset before the new one is coloured. If both are the same window, it
    // therefore ends up highlighted.
    if (mCurrentChoice)
        mCurrentChoice->setTextColor(getRestingColour(*mCurrentChoice));
    mCurrentChoice = &line;
    line.setTextColor(mHighlightColour);
}

void MultiChoicePresenter::selectNextChoice() {
    if (mChoiceWindows.empty())
        return;
    // The last line is handled here, so std::next always lands on a line. The search cannot fail,
    // since the current choice is one of the windows in the list until clearChoices resets it.
    if (!mCurrentChoice || mCurrentChoice == mChoiceWindows.back())
        highlight(*mChoiceWindows.front());
    else
        highlight(**std::next(std::ranges::find(mChoiceWindows, mCurrentChoice)));
}

void MultiChoicePresenter::selectPreviousChoice() {
    if (mChoiceWindows.empty())
        return;
    // Mirrors selectNextChoice: from the first of three lines it goes to the third, and std::prev
    // is never applied to the first.
    if (!mCurrentChoice || mCurrentChoice == mChoiceWindows.front())
        highlight(*mChoiceWindows.back());
    else
        highlight(**std::prev(std::ranges::find(mChoiceWindows, mCurrentChoice)));
}

void MultiChoicePresenter::choose(const GUIWindow* line) {
    // The windows may be gone when this returns, so callers must not use the line afterwards.
    if (line)
        _onMultiChoiceSelected(getAnswer(*line));
}

bool MultiChoicePresenter::onChoiceMouseEntered(const Loom::EventArgs& args) {
    highlight(getSender(args));
    return false;
}

bool MultiChoicePresenter::onChoiceMouseLeft(const Loom::EventArgs& args) {
    GUIWindow& line = getSender(args);
    // Changes only the colour. The line remains the current choice, so Return still takes it and
    // Down goes on from it.
    line.setTextColor(getRestingColour(line));
    return false;
}

bool MultiChoicePresenter::onChoiceClicked(const Loom::EventArgs& args) {
    choose(&getSender(args));
    return true;
}

bool MultiChoicePresenter::onKeyPressed(const Loom::EventArgs& args) {
    using enum Loom::KeyCode;
    const Loom::KeyCode key = args.as<Loom::KeyEventArgs>().getKey();
    if (key == W || key == A || key == Up || key == Left)
        selectPreviousChoice();
    else if (key == S || key == D || key == Down || key == Right)
        selectNextChoice();
    else if (key == Return || key == Space)
        choose(mCurrentChoice);
    return false;
}

bool MultiChoicePresenter::onControllerButtonPressed(const Loom::EventArgs& args) {
    using enum Loom::PadButton;
    const Loom::PadButton button = args.as<Loom::PadEventArgs>().getButton();
    if (button == Up || button == LeftShoulder)
        selectPreviousChoice();
    else if (button == Down || button == RightShoulder)
        selectNextChoice();
    else if (button == A || button == X)
        choose(mCurrentChoice);
    return false;
}

} // namespace Mfd
