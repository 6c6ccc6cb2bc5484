/*
 * Plays cutscenes one at a time on top of the game state stack. startCutscene() begins one or
 * queues it behind the running one, and begin() pushes a game state whose onUpdate() leads back to
 * update(). That moves the cutscene's clock and runs the scripts that have come due, until
 * finish() pops the state, fires the finished event and begins the next in the queue.
 */
#include "Loom/CutsceneManager.h"

#include "Loom/Application.h"
#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/ScriptInterpreter.h"
#include "story/DescFiles.h"

#include <utility>

namespace Loom {

namespace {

constexpr const char* kSource = "Loom::CutsceneManager";

/// It has no cursor and takes no input.
class CutsceneGameState : public GameState {
public:
    CutsceneGameState() : GameState(TaskDesc(CutsceneManager::kGameStateName)) {
        setSceneSettingFlags(CutsceneManager::kSceneSettingFlags);
    }

    void onUpdate(float seconds) override { CutsceneManager::getInstance().update(seconds); }
};

// A cutscene stands still while the game clock is stopped or another state lies on top of its own.
bool mayAdvance() {
    return ClockManager::getInstance().getGameClock().isRunning() &&
           GameStateManager::getInstance().getTopGameStateName() == CutsceneManager::kGameStateName;
}

void logAbout(const Cutscene& cutscene, const std::string& news) {
    logProgress(kSource, "Cutscene '" + cutscene.getNameAsString() + "' " + news);
}

} // namespace

CutsceneManager::CutsceneManager() {
    registerObjectFactory<Cutscene>(CutsceneDesc::kTypeName);
    GameStateManager::getInstance().add(kGameStateName, new CutsceneGameState);
}

void CutsceneManager::createAll(bool fromBinaryFile) {
    for (CutsceneDesc& desc : DescFiles::readAll<CutsceneManager, CutsceneDesc>(fromBinaryFile))
        create(desc);
}

bool CutsceneManager::storeAsBinFile(const std::vector<std::string>& xmlFiles, const std::string& binFile) {
    return DescFiles::pack<CutsceneDesc>(xmlFiles, binFile);
}

// True also for a cutscene that is merely queued; false means that the name is unknown.
bool CutsceneManager::startCutscene(const ObjectName& name) {
    Cutscene* cutscene = getByName(name);
    if (!cutscene)
        logError(kSource, "There is no cutscene named '" + name.toString() + "'");
    else if (mActive)
        mWaiting.push_back(cutscene);
    else
        begin(*cutscene);
    return cutscene != nullptr;
}

void CutsceneManager::update(float seconds) {
    if (mActive && mayAdvance())
        mActive->advance(seconds);

    // Any call may stop the clock or push a state.
    while (mActive && mayAdvance()) {
        // If a script halts the cutscene, the calls not yet taken stay due and run in a later
        // frame.
        const CutsceneDesc::Call* call = mActive->takeDueCall();
        if (!call) {
            // Asked only when no call is due, so that calls at the very end still run before the
            // finish.
            if (mActive->isOver())
                finish();
            return;
        }
        Application::getInstance().getScriptInterpreter()->executeString(call->script);
    }
}

void CutsceneManager::begin(Cutscene& cutscene) {
    logAbout(cutscene, "started");
    mActive = &cutscene;
    mLastName = cutscene.getName();
    cutscene.rewind();
    GameStateManager::getInstance().pushGameStateName(kGameStateName);
}

void CutsceneManager::finish() {
    // Cleared before the event fires, so that a handler can start a cutscene at once. The queue
    // then keeps waiting, as the check below finds mActive set again.
    Cutscene& cutscene = *std::exchange(mActive, nullptr);
    logAbout(cutscene, "ended");
    // This pops whatever is on top, which is the cutscene's own state because update() has just
    // checked mayAdvance().
    GameStateManager::getInstance().popGameState();
    cutscene.fire(Cutscene::EventCutsceneFinishedGameStatePopped);

    if (!mActive && !mWaiting.empty()) {
        Cutscene& next = *mWaiting.front();
        mWaiting.pop_front();
        begin(next);
    }
}

} // namespace Loom
