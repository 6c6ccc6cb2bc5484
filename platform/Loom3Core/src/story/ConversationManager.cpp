/*
 * Runs one conversation at a time and keeps others waiting in order. begin pushes the game state
 * and builds the presenter; from then on update drives the conversation. It lets a line's time run
 * out, runs the line's script and calls step, which speaks the next line, offers choices or
 * finishes. mPhase tells what is awaited: the end of a line, an answer or the next step.
 */
#include "Loom/ConversationManager.h"

#include "Loom/Application.h"
#include "Loom/ConversationPresenter.h"
#include "Loom/GameStateManager.h"
#include "Loom/ScriptInterpreter.h"
#include "story/ConversationGameState.h"
#include "story/DescFiles.h"

#include <utility>

namespace Loom {

namespace {

constexpr const char* kSource = "Loom::ConversationManager";

void logAbout(const Conversation& conversation, const std::string& news) {
    logProgress(kSource, "Conversation '" + conversation.getNameAsString() + "' " + news);
}

void runScript(const std::string& script) {
    if (!script.empty())
        Application::getInstance().getScriptInterpreter()->executeString(script);
}

} // namespace

ConversationManager::ConversationManager() {
    registerObjectFactory<Conversation>(ConversationDesc::kTypeName);
    GameStateManager::getInstance().add(kGameStateName, new ConversationGameState);
}

ConversationManager::~ConversationManager() = default;

void ConversationManager::createAll(bool fromBinaryFile) {
    for (ConversationDesc& desc : DescFiles::readAll<ConversationManager, ConversationDesc>(fromBinaryFile))
        create(desc);
}

bool ConversationManager::storeAsBinFile(const std::vector<std::string>& xmlFiles,
                                         const std::string& binFile) {
    return DescFiles::pack<ConversationDesc>(xmlFiles, binFile);
}

// True also for a conversation that has to wait. Asking twice queues it twice.
bool ConversationManager::startConversation(const ObjectName& name) {
    Conversation* conversation = getByName(name);
    if (!conversation)
        logError(kSource, "There is no conversation named '" + name.toString() + "'");
    else if (mActive)
        mWaiting.push_back(conversation);
    else
        return begin(*conversation);
    return conversation != nullptr;
}

// Input only marks what is to happen, and the next update does it. So the key or click that chooses an
// answer cannot also skip it, and no script runs inside the presenter's handlers.

void ConversationManager::skipLine() {
    mSecondsLeft = 0;
}

void ConversationManager::choose(ConversationSentence* answer) {
    // In this phase there is an active conversation with a current block. An answer that is not on
    // offer, such as null, is ignored.
    if (mPhase != Phase::Choosing ||
        std::ranges::count(mActive->getCurrentBlock()->getMultiChoiceElements(), answer) == 0)
        return;

    mPhase = Phase::BetweenLines;
    mActive->choose(*answer);
    if (auto* choices = ConversationPresenter::getConversationMultiChoicePresenter())
        choices->clearChoices();
}

void ConversationManager::update(float seconds) {
    if (mPhase == Phase::Speaking) {
        // A line of 2.5 seconds ends at the third update of 1 second; the half second over is not
        // carried on.
        mSecondsLeft -= seconds;
        if (mSecondsLeft > 0)
            return;
        mPhase = Phase::BetweenLines;
        runScript(mActive->getCurrentElement()->script);
    }

    // The script may have pushed a state, which then has its turn first.
    const bool isOnTop = GameStateManager::getInstance().getTopGameStateName() == kGameStateName;
    if (mActive && mPhase == Phase::BetweenLines && isOnTop)
        step();
}

// Leaves the first line to update. It need not set the phase, since finish is reached only from
// BetweenLines.
bool ConversationManager::begin(Conversation& conversation) {
    logAbout(conversation, "started");
    mActive = &conversation;
    mLastName = conversation.getName();
    conversation.rewind();
    GameStateManager::getInstance().pushGameStateName(kGameStateName);
    try {
        mPresenter = std::make_unique<ConversationPresenter>(conversation);
    } catch (const std::exception& error) {
        // The game's screen may fail; the conversation then does not begin at all.
        mActive = nullptr;
        GameStateManager::getInstance().popGameStateName(kGameStateName);
        logError(kSource,
                 "Conversation '" + conversation.getNameAsString() + "' cannot be shown: " + error.what());
        return false;
    }
    return true;
}

void ConversationManager::step() {
    // False means choices or the end, and the current block tells which: it is null at the end.
    if (mActive->advance()) {
        const ConversationSentence& line = *mActive->getCurrentElement();
        logAbout(*mActive, "says " + mActive->getStringID(line).toString());
        mSecondsLeft = mPresenter->presentLine(line);
        mPhase = Phase::Speaking;
    } else if (mActive->getCurrentBlock()) {
        offerChoices();
    } else {
        finish();
    }
}

void ConversationManager::offerChoices() {
    auto* choices = ConversationPresenter::getConversationMultiChoicePresenter();
    // Without a presenter no answer could come and the conversation would wait for ever.
    if (!choices) {
        logError(kSource, "Nothing can show the choices of '" + mActive->getNameAsString() + "'");
        finish();
        return;
    }

    // Set first, since choose ignores answers in any other phase.
    mPhase = Phase::Choosing;
    choices->presentChoices();

    std::string ids;
    for (const ConversationSentence* answer : mActive->getCurrentBlock()->getMultiChoiceElements())
        ids += " " + mActive->getStringID(*answer).toString();
    logAbout(*mActive, "offers" + ids);
}

void ConversationManager::finish() {
    mPresenter.reset();
    // Cleared before the script runs, so a conversation that the script starts begins at once
    // instead of waiting.
    const Conversation& conversation = *std::exchange(mActive, nullptr);
    logAbout(conversation, "ended");
    // The conversation's state is the one on top here, because update calls step only then.
    GameStateManager::getInstance().popGameState();
    runScript(conversation.getDesc().onFinished);

    // If one cannot be shown, mActive stays null and the next in the queue gets its turn. If the
    // script has started one, the queue goes on waiting.
    while (!mActive && !mWaiting.empty()) {
        Conversation& next = *mWaiting.front();
        mWaiting.pop_front();
        begin(next);
    }
}

} // namespace Loom
