#pragma once

#include "Loom/ConversationMultiChoicePresenter.h"

namespace Loom {

/// Shows and speaks a conversation's lines, and leaves the rest of the screen to the game's presenter.
class ConversationPresenter {
public:
    /// The name of the text element that shows the line.
    static constexpr const char* kLineWindowName = "Loom/Conversation/Line";

    /// The caller keeps it, and may destroy it at any time.
    static void setConversationMultiChoicePresenter(ConversationMultiChoicePresenter* presenter);
    static ConversationMultiChoicePresenter* getConversationMultiChoicePresenter();

    /// The screen is up for as long as the presenter lives.
    explicit ConversationPresenter(const Conversation& conversation);
    ConversationPresenter(const ConversationPresenter&) = delete;
    ConversationPresenter& operator=(const ConversationPresenter&) = delete;
    ~ConversationPresenter();

    /// Returns how many seconds the line should stay.
    float presentLine(const ConversationSentence& sentence);

private:
    std::string getCaption(const ConversationSentence& sentence) const;
    GUIWindow* prepareLineWindow(const ConversationSentence& sentence) const;

    const Conversation& mConversation;
};

} // namespace Loom
