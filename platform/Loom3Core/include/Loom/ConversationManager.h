#pragma once

#include "Loom/Conversation.h"
#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"

#include <deque>

namespace Loom {

class ConversationPresenter;

/// Holds the game's conversations and plays one at a time, under the game state "Conversation".
class ConversationManager : public ObjectManager<Conversation, ConversationDesc>,
                            public Singleton<ConversationManager> {
public:
    static constexpr const char* kGameStateName = "Conversation";
    static constexpr unsigned kSceneSettingFlags = 0x10;
    static constexpr const char* kXmlPattern = "*.conversation.xml";
    static constexpr const char* kBinFileName = "conversations.bin";

    /// Creates the game state, so the GameStateManager must exist.
    ConversationManager();
    ~ConversationManager() override;

    /// From the default resource group: the one binary file, or every XML file. A damaged file is logged
    /// and left out.
    void createAll(bool fromBinaryFile);
    /// Packs XML files into the binary file; all are paths. It needs no engine. Logs a failure.
    static bool storeAsBinFile(const std::vector<std::string>& xmlFiles, const std::string& binFile);

    /// One that is started during another follows it. False, with an error line, for an unknown name or
    /// one that cannot be shown.
    bool startConversation(const ObjectName& name);
    /// Null between conversations.
    Conversation* getActiveConversation() const { return mActive; }
    /// Of the one that plays or was played last; empty before the first.
    const ObjectName& getLastConversationName() const { return mLastName; }

    /// The game state calls these while it is on top.
    void update(float seconds);
    void skipLine();

    /// Ignored unless the answer is on offer.
    void choose(ConversationSentence* answer);

    /// The camera rigs of a 3D game. They are only kept: a flat scene has no shots.
    void setCloseCameraObject(Object* rig) { mCloseCameraObject = rig; }
    Object* getCloseCameraObject() const { return mCloseCameraObject; }
    void setWideCameraObject(Object* rig) { mWideCameraObject = rig; }
    Object* getWideCameraObject() const { return mWideCameraObject; }

private:
    enum class Phase { BetweenLines, Speaking, Choosing };

    /// False, with an error line and nothing changed, when its presenter cannot be made.
    bool begin(Conversation& conversation);
    void step();
    void offerChoices();
    void finish();

    Conversation* mActive = nullptr;
    std::unique_ptr<ConversationPresenter> mPresenter;
    Phase mPhase = Phase::BetweenLines;
    float mSecondsLeft = 0; // of the line
    std::deque<Conversation*> mWaiting;
    ObjectName mLastName;
    WeakRef<Object> mCloseCameraObject;
    WeakRef<Object> mWideCameraObject;
};

} // namespace Loom
