#pragma once

#include "Loom/ConversationDesc.h"
#include "Loom/Object.h"

namespace Loom {

class TalkComponent;

/// A talk between characters, and where it stands. The ConversationManager plays it.
class Conversation : public Object {
public:
    /// Whether the numbers in the string ids of sentences have at least two digits.
    static inline bool ms_SentenceIDLeadingZero = false;

    explicit Conversation(const ConversationDesc& desc);

    const ConversationDesc& getDesc() const { return mDesc; }

    /// The talk component in the main level that has this alias, or null.
    TalkComponent* getSpeaker(const ObjectName& speakerName) const;
    Ogre::ColourValue getColour(const ConversationSentence& sentence) const;
    ObjectName getStringID(const ConversationSentence& sentence) const;
    std::string getLocalizedString(const ObjectName& id) const;

    /// Null once the conversation has ended.
    ConversationBlock* getCurrentBlock() const { return mBlock; }
    /// The sentence that is being spoken, or was last. Null before the first.
    const ConversationSentence* getCurrentElement() const { return mElement; }

    /// Back to the start, with every answer on offer.
    void rewind();
    /// Moves on to the next line. False when the conversation has ended or waits for an answer.
    bool advance();
    /// Makes one of the current block's answers the next line.
    void choose(ConversationSentence& answer);

private:
    void enterBlock(const ObjectName& blockName);

    ConversationDesc mDesc;
    ConversationBlock* mBlock = nullptr;
    std::size_t mNextLine = 0;
    const ConversationSentence* mElement = nullptr;
    const ConversationSentence* mAnswer = nullptr; // chosen, but not yet spoken
};

} // namespace Loom
