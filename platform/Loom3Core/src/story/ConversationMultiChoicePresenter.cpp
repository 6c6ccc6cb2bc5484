/*
 * Gives a multiple-choice screen its view of the running conversation. The lookups ask the
 * ConversationManager afresh on each call, so nothing is kept here, and without an active
 * conversation they yield null or an empty string. The player's pick goes back to the same
 * manager.
 */
#include "Loom/ConversationMultiChoicePresenter.h"

#include "Loom/ConversationManager.h"

namespace Loom {

Conversation* ConversationMultiChoicePresenter::getConversation() const {
    return ConversationManager::getInstance().getActiveConversation();
}

ConversationBlock* ConversationMultiChoicePresenter::getCurrentBlock() const {
    const Conversation* conversation = getConversation();
    return conversation ? conversation->getCurrentBlock() : nullptr;
}

const ConversationSentence* ConversationMultiChoicePresenter::getCurrentElement() const {
    const Conversation* conversation = getConversation();
    return conversation ? conversation->getCurrentElement() : nullptr;
}

// The sentence must not be null while a conversation is active, as it is dereferenced then.
std::string ConversationMultiChoicePresenter::getLocalizedString(const ConversationSentence* sentence) const {
    const Conversation* conversation = getConversation();
    return conversation ? conversation->getLocalizedString(conversation->getStringID(*sentence)) : "";
}

void ConversationMultiChoicePresenter::_onMultiChoiceSelected(ConversationSentence* sentence) {
    ConversationManager::getInstance().choose(sentence);
}

} // namespace Loom
