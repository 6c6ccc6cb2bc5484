/*
 * Walks through one conversation a sentence at a time, and finds the speaker, colour and text of a
 * sentence. After rewind, a call of advance sets the current element, stops at a block whose
 * choices wait for choose, or ends with no current block. The block and sentence pointers lead
 * into the object's own copy of the description, whose vectors must therefore not change
 * meanwhile.
 */
#include "Loom/Conversation.h"

#include "Loom/GameObject.h"
#include "Loom/Level.h"
#include "Loom/LevelManager.h"
#include "Loom/StringMultiTable.h"
#include "Loom/TalkComponent.h"

#include <utility>

namespace Loom {

Conversation::Conversation(const ConversationDesc& desc) : Object(desc), mDesc(desc) {}

TalkComponent* Conversation::getSpeaker(const ObjectName& speakerName) const {
    const Level* level = LevelManager::getInstance().getMainLevel();
    if (!level || !speakerName.isValid())
        return nullptr;
    for (const GameObject* object : level->getObjectIterator()) {
        TalkComponent* talk = object->getComponent<TalkComponent>();
        if (talk && talk->getSpeakerAlias() == speakerName)
            return talk;
    }
    return nullptr;
}

// A speaker in the main level decides first, then the one in the description, then white.
Ogre::ColourValue Conversation::getColour(const ConversationSentence& sentence) const {
    if (const TalkComponent* talk = getSpeaker(sentence.speaker))
        return talk->getTalkColor();
    const ConversationSpeaker* speaker = mDesc.findSpeaker(sentence.speaker);
    return speaker ? speaker->colour : Ogre::ColourValue::White;
}

ObjectName Conversation::getStringID(const ConversationSentence& sentence) const {
    if (sentence.text.isValid())
        return sentence.text;
    // With the leading zero, sentence 7 of Intro is Intro_07, otherwise Intro_7; sentence 12 is
    // Intro_12 either way.
    const bool needsZero = ms_SentenceIDLeadingZero && sentence.number < 10;
    return getNameAsString() + (needsZero ? "_0" : "_") + toString(sentence.number);
}

std::string Conversation::getLocalizedString(const ObjectName& id) const {
    return StringMultiTable::getInstance().getString(mDesc.stringTable, id);
}

void Conversation::rewind() {
    for (ConversationBlock& block : mDesc.blocks) {
        for (ConversationSentence& choice : block.choices)
            choice.wasChosen = false;
    }
    mBlock = mDesc.blocks.empty() ? nullptr : &mDesc.blocks.front();
    mNextLine = 0;
    mElement = nullptr;
    mAnswer = nullptr;
}

bool Conversation::advance() {
    if (mAnswer) {
        // The answer is itself the next element. The block after it is entered already; if there
        // is none, the next call ends the conversation.
        mElement = std::exchange(mAnswer, nullptr);
        enterBlock(mElement->next);
        return true;
    }

    // Blocks with nothing to say may lead to each other in a circle, which ends the conversation.
    for (std::size_t visited = 0; mBlock && visited <= mDesc.blocks.size(); ++visited) {
        // One visit more than there are blocks is needed: if A is played out and leads to an empty
        // B, which leads back to A, the third visit reads A from its first line.
        if (mNextLine < mBlock->lines.size()) {
            mElement = &mBlock->lines[mNextLine++];
            return true;
        }
        // Further calls stop here again until choose is called. If all choices are used up, the
        // block's own next is followed.
        if (!mBlock->getMultiChoiceElements().empty())
            return false;
        enterBlock(mBlock->next);
    }
    mBlock = nullptr;
    return false;
}

void Conversation::choose(ConversationSentence& answer) {
    answer.wasChosen = true;
    mAnswer = &answer;
}

void Conversation::enterBlock(const ObjectName& blockName) {
    mBlock = mDesc.findBlock(blockName);
    mNextLine = 0;
}

} // namespace Loom
