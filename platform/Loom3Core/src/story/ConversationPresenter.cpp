/*
 * Puts a conversation on screen for as long as a presenter object lives: the constructor shows the
 * game's choice screen and raises the shield, and the destructor takes both away, along with the
 * line window and the speech. In between, presentLine() plays a line's voice, fills the one text
 * window and returns how many seconds the line should last. The choice screen is held in a weak
 * reference shared by all presenters, so it may be absent, and each use checks for it first.
 */
#include "Loom/ConversationPresenter.h"

#include "Loom/ConversationManager.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/TalkComponent.h"

namespace Loom {

namespace {

/// Lies behind the conversation's windows, and keeps the mouse from the scene.
constexpr const char* kShieldWindowName = "Loom/Conversation/Shield";
constexpr unsigned kShieldDepth = 200;

constexpr UVector2 kLineSize = UVector2::relative(0.8f, 0.14f);
const Ogre::ColourValue kPlateColour(0, 0, 0, 0.75f);

constexpr float kSecondsToStartReading = 2;
constexpr float kSecondsPerCharacter = 0.06f;
constexpr float kPauseAfterVoice = 0.3f;

WeakRef<ConversationMultiChoicePresenter> gMultiChoicePresenter;

void raiseShield() {
    GUIWindow* shield = GUIWindowManager::getInstance().requestImageElement(kShieldWindowName);
    if (!shield)
        return;
    shield->setPosition(UVector2::ZERO);
    shield->setSize(UVector2::UNIT_SCALE);
    shield->setDepth(kShieldDepth);
    shield->setVisibilityFlags(ConversationManager::kSceneSettingFlags);
    shield->setEnabled(true);
    shield->show();
}

} // namespace

void ConversationPresenter::setConversationMultiChoicePresenter(ConversationMultiChoicePresenter* presenter) {
    gMultiChoicePresenter = presenter;
}

ConversationMultiChoicePresenter* ConversationPresenter::getConversationMultiChoicePresenter() {
    return gMultiChoicePresenter;
}

// The game's screen first: should it throw, there is no shield left up.
ConversationPresenter::ConversationPresenter(const Conversation& conversation) : mConversation(conversation) {
    if (gMultiChoicePresenter)
        gMultiChoicePresenter->show();
    raiseShield();
}

ConversationPresenter::~ConversationPresenter() {
    SoundManagerOAL::getInstance().stopSpeech();
    GUIWindowManager::getInstance().freeTextElement(kLineWindowName);
    GUIWindowManager::getInstance().freeImageElement(kShieldWindowName);
    if (gMultiChoicePresenter)
        gMultiChoicePresenter->hide();
}

// The voice starts first, because its length decides whether the text must be shown and how long
// the line lasts. The sentence's own seconds win, then the voice, then the reading time. A voice
// of 2.5 s with no seconds set gives 2.5 + 0.3 = 2.8 s.
float ConversationPresenter::presentLine(const ConversationSentence& sentence) {
    const float voiceSeconds = SoundManagerOAL::getInstance().playSpeech(sentence.voice);
    const bool isHeard = voiceSeconds > 0;
    const std::string caption = getCaption(sentence);

    // Without a window the line is still heard and timed, so the conversation keeps its pace.
    if (GUIWindow* window = prepareLineWindow(sentence)) {
        window->setText(caption);
        // Where nothing is heard the text is no subtitle, but all there is.
        window->setVisible(TalkComponent::getSubtitlesEnabled() || !isHeard);
        if (gMultiChoicePresenter)
            gMultiChoicePresenter->showSpeakers(*window);
    }

    if (sentence.seconds > 0)
        return sentence.seconds;
    if (isHeard)
        return voiceSeconds + kPauseAfterVoice;
    // A caption of size 50 stays for 2 + 0.06 * 50 = 5 s. The size counts bytes and includes the
    // speaker's title.
    return kSecondsToStartReading + kSecondsPerCharacter * static_cast<float>(caption.size());
}

std::string ConversationPresenter::getCaption(const ConversationSentence& sentence) const {
    const std::string text = mConversation.getLocalizedString(mConversation.getStringID(sentence));
    const ConversationSpeaker* speaker = mConversation.getDesc().findSpeaker(sentence.speaker);
    if (!speaker || !speaker->title.isValid())
        return text;
    return mConversation.getLocalizedString(speaker->title) + ": " + text;
}

// Each line asks for the window by the same name, so whatever differs between lines has to be set
// again here. An empty font name leaves the window's font alone.
GUIWindow* ConversationPresenter::prepareLineWindow(const ConversationSentence& sentence) const {
    GUIWindow* window = GUIWindowManager::getInstance().requestTextElement(kLineWindowName);
    if (!window)
        return nullptr;

    window->setPosition(TalkComponent::getTextPosition(sentence.position));
    window->setSize(kLineSize);
    window->setVisibilityFlags(ConversationManager::kSceneSettingFlags);
    window->setBackgroundColor(kPlateColour);
    window->setBackgroundEnabled(true);
    window->setHorizontalFormatting(GUIWindow::HorizontalTextFormatting::WordWrapCentered);
    window->setTextColor(mConversation.getColour(sentence));
    if (const std::string& font = mConversation.getDesc().font; !font.empty())
        window->setFont(font);
    return window;
}

} // namespace Loom
