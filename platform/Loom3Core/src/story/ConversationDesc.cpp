/*
 * Fills conversation descriptions from XML and transfers them to and from a binary form.
 * initFromXml hands the element to a ConversationReader, which collects speakers and blocks in
 * document order, numbers the sentences and checks the links at the end. serialize has one
 * sequence of steps for loading and saving, so its order is the binary layout. The finders and the
 * list of offered choices return pointers into the description's vectors, which hold until those
 * change.
 */
#include "Loom/ConversationDesc.h"

#include "story/DescFiles.h"

namespace Loom {

namespace {

/// Fills a description from its XML, and checks that every name in it stands for something.
class ConversationReader {
public:
    explicit ConversationReader(ConversationDesc& desc) : mDesc(desc) {}

    void read(const TiXmlElement& root) {
        mDesc.name = XmlHelper::requireAttribute<ObjectName>(root, "name");
        DescFiles::readAttributes(root, mDesc);

        for (const TiXmlElement* element : XmlHelper::getChildElements(root)) {
            if (element->ValueStr() == "Speaker")
                DescFiles::readAttributes(*element, mDesc.speakers.emplace_back());
            else if (element->ValueStr() == "Block")
                readBlock(*element);
            else
                DescFiles::failOnUnexpected(*element);
        }

        // Checked last, because a next may name a block further down. An empty one is allowed and
        // leads nowhere.
        for (const auto& [element, next] : mLinks) {
            if (next.isValid() && !mDesc.findBlock(next))
                XmlHelper::fail(*element, "no block named '" + next.toString() + "'");
        }
    }

private:
    void readBlock(const TiXmlElement& element) {
        ConversationBlock block;
        DescFiles::readAttributes(element, block);
        // Blocks without a name pass, since findBlock finds nothing for an empty name.
        if (mDesc.findBlock(block.name))
            XmlHelper::fail(element, "a second block named '" + block.name.toString() + "'");
        mLinks.emplace_back(&element, block.next);

        for (const TiXmlElement* child : XmlHelper::getChildElements(element)) {
            // A line after the first choice is refused, as the lines of a block are spoken before
            // its choices are offered.
            if (child->ValueStr() == "Line" && block.choices.empty())
                block.lines.push_back(readSentence(*child));
            else if (child->ValueStr() == "Choice")
                block.choices.push_back(readSentence(*child));
            else
                DescFiles::failOnUnexpected(*child);
        }
        mDesc.blocks.push_back(std::move(block));
    }

    ConversationSentence readSentence(const TiXmlElement& element) {
        ConversationSentence sentence;
        DescFiles::readAttributes(element, sentence);
        // Counts lines and choices through the whole conversation: after a block with two lines
        // and one choice, the next block starts at 4. Text ids are built from this number, so a
        // sentence put in between shifts the later ids, except where a sentence sets its own text.
        sentence.number = ++mSentenceCount;
        mLinks.emplace_back(&element, sentence.next);
        if (sentence.position > 1)
            XmlHelper::fail(element, "the position is 0 or 1");

        // Looked up while reading, so speakers have to stand above the blocks that use them. A
        // sentence may also have none.
        const ConversationSpeaker* speaker = mDesc.findSpeaker(sentence.speaker);
        if (!speaker && sentence.speaker.isValid())
            XmlHelper::fail(element, "no speaker named '" + sentence.speaker.toString() + "' above");
        if (speaker)
            takeMissingPictures(sentence.pictures, speaker->pictures);
        return sentence;
    }

    static void takeMissingPictures(ConversationPictures& pictures, const ConversationPictures& defaults) {
        using Pictures = ConversationPictures;
        // Filled one by one, so a sentence can set its left picture and take the other two from
        // its speaker.
        for (const auto picture : {&Pictures::left, &Pictures::right, &Pictures::background}) {
            if ((pictures.*picture).empty())
                pictures.*picture = defaults.*picture;
        }
    }

    ConversationDesc& mDesc;
    std::vector<std::pair<const TiXmlElement*, ObjectName>> mLinks; // each "next", and where it stands
    unsigned mSentenceCount = 0;
};

template <class Records>
auto* findByName(Records& records, const ObjectName& name) {
    const auto found = std::ranges::find(records, name, &Records::value_type::name);
    // An empty name must not match a record that has none.
    return name.isValid() && found != records.end() ? &*found : nullptr;
}

} // namespace

std::vector<ConversationSentence*> ConversationBlock::getMultiChoiceElements() {
    std::vector<ConversationSentence*> offered;
    for (ConversationSentence& choice : choices) {
        // A choice marked once drops out after it was chosen, until Conversation::rewind clears
        // the mark.
        if (!(choice.once && choice.wasChosen))
            offered.push_back(&choice);
    }
    return offered;
}

const ConversationSpeaker* ConversationDesc::findSpeaker(const ObjectName& speakerName) const {
    return findByName(speakers, speakerName);
}

ConversationBlock* ConversationDesc::findBlock(const ObjectName& blockName) {
    return findByName(blocks, blockName);
}

// Replaces whatever the description held. The node has to be an element.
void ConversationDesc::initFromXml(const TiXmlNode* node) {
    *this = {};
    ConversationReader(*this).read(*node->ToElement());
}

void ConversationDesc::serialize(Serializer& serializer, unsigned) {
    const auto serializeSentence = [&](ConversationSentence& sentence) {
        sentence.forEachField(serializer);
        serializer.transfer(sentence.number);
        // Binary data does not pass through the reader, so the range is checked here as well.
        if (serializer.isLoading() && sentence.position > 1)
            throw Exception("the conversation '" + name.toString() + "', sentence " +
                            toString(sentence.number) + ": the position is 0 or 1");
    };

    forEachField(serializer);
    serializer.serializeSequence(speakers,
                                 [&](ConversationSpeaker& speaker) { speaker.forEachField(serializer); });
    serializer.serializeSequence(blocks, [&](ConversationBlock& block) {
        block.forEachField(serializer);
        serializer.serializeSequence(block.lines, serializeSentence);
        serializer.serializeSequence(block.choices, serializeSentence);
    });
}

} // namespace Loom
