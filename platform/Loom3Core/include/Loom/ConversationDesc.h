#pragma once

#include "Loom/ObjectDesc.h"

#include <string>
#include <vector>

namespace Loom {

/// The pictures on the conversation screen. What the names mean is up to the game's presenter.
struct ConversationPictures {
    std::string left;
    std::string right;
    std::string background;

    bool operator==(const ConversationPictures&) const = default;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("left", left);
        visit("right", right);
        visit("background", background);
    }
};

struct ConversationSpeaker {
    ObjectName name;
    /// The id of the string that is put before the speaker's lines; may be empty.
    ObjectName title;
    /// Of the lines, unless a TalkComponent has the speaker's name as its alias.
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    /// For where a sentence of the speaker names none.
    ConversationPictures pictures;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("name", name);
        visit("title", title);
        visit("colour", colour);
        pictures.forEachField(visit);
    }
};

/// A spoken line, or an answer that the player may choose.
struct ConversationSentence {
    /// Empty for a narrator.
    ObjectName speaker;
    /// The id of its string. Without one it is the conversation's name, '_' and the sentence's number.
    ObjectName text;
    /// The name of a sound.
    ObjectName voice;
    /// How long it stays; at 0, as long as the voice lasts or the text takes to read.
    float seconds = 0;
    /// Which of TalkComponent's text positions it is shown at.
    unsigned position = 1;
    /// Lua, run when the sentence is over.
    std::string script;
    ConversationPictures pictures;

    // Of an answer
    /// The block that it leads to; empty ends the conversation.
    ObjectName next;
    /// Once chosen, it is not offered again until the conversation is started anew.
    bool once = false;

    /// Its place in the file, counted from 1.
    unsigned number = 0;
    bool wasChosen = false;

    /// Whether the screen's pictures are to stay as they are.
    bool keepsPictures() const { return pictures == ConversationPictures{}; }

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("speaker", speaker);
        visit("text", text);
        visit("voice", voice);
        visit("seconds", seconds);
        visit("position", position);
        visit("script", script);
        visit("next", next);
        visit("once", once);
        pictures.forEachField(visit);
    }
};

/// Some lines, and then the player's answers.
struct ConversationBlock {
    ObjectName name;
    /// The block that follows when there is no answer to offer; empty ends the conversation.
    ObjectName next;
    std::vector<ConversationSentence> lines;
    std::vector<ConversationSentence> choices;

    /// The answers that are on offer now.
    std::vector<ConversationSentence*> getMultiChoiceElements();

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("name", name);
        visit("next", next);
    }
};

/// A "*.conversation.xml" file; docs/scripting.md describes it. It starts with its first block.
class ConversationDesc : public ObjectDesc {
public:
    static constexpr const char* kTypeName = "Conversation";

    ObjectName stringTable = "Interface";
    /// Of the lines; empty for the default font of GUI windows.
    std::string font;
    /// Lua, run when the conversation has ended and its game state is gone.
    std::string onFinished;
    std::vector<ConversationSpeaker> speakers;
    std::vector<ConversationBlock> blocks;

    ConversationDesc() { typeName = kTypeName; }

    /// Null when there is none of that name.
    const ConversationSpeaker* findSpeaker(const ObjectName& speakerName) const;
    ConversationBlock* findBlock(const ObjectName& blockName);

    void initFromXml(const TiXmlNode* node) override;
    void serialize(Serializer& serializer, unsigned version = 0) override;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("name", name);
        visit("strings", stringTable);
        visit("font", font);
        visit("onFinished", onFinished);
    }
};

} // namespace Loom
