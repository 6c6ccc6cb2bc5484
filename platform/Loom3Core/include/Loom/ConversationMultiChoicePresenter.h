#pragma once

#include "Loom/Conversation.h"

namespace Loom {

class GUIWindow;

/// The game's part in showing a conversation: the screen with its pictures, and the player's answers.
class ConversationMultiChoicePresenter : public Trackable {
public:
    virtual ~ConversationMultiChoicePresenter() = default;

    /// At the start and at the end of a conversation.
    virtual void show() = 0;
    virtual void hide() = 0;
    /// For each line, with the window that shows its text.
    virtual void showSpeakers(GUIWindow& lineWindow) = 0;
    /// Offers the current block's answers.
    virtual void presentChoices() = 0;
    virtual void clearChoices() = 0;

protected:
    // All three are null outside a conversation.
    Conversation* getConversation() const;
    ConversationBlock* getCurrentBlock() const;
    const ConversationSentence* getCurrentElement() const;

    std::string getLocalizedString(const ConversationSentence* sentence) const;

    /// Reports the player's choice. It calls clearChoices() before it returns.
    void _onMultiChoiceSelected(ConversationSentence* sentence);
};

} // namespace Loom
