#pragma once

#include "Loom/Cutscene.h"
#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"

#include <deque>

namespace Loom {

/// Holds the game's cutscenes and plays one at a time, under the game state "Cutscene".
///
/// A cutscene runs on "DefaultGameClock". It waits while that stands still or another game state is on top,
/// so a call that shows the credits, a message box or a conversation holds back the next until that is over.
class CutsceneManager : public ObjectManager<Cutscene, CutsceneDesc>, public Singleton<CutsceneManager> {
public:
    static constexpr const char* kGameStateName = "Cutscene";
    static constexpr unsigned kSceneSettingFlags = 0x20;
    static constexpr const char* kXmlPattern = "*.cutscene.xml";
    static constexpr const char* kBinFileName = "cutscenes.bin";

    /// Creates the game state, so the GameStateManager must exist.
    CutsceneManager();

    /// From the default resource group: the one binary file, or every XML file. A damaged file is logged
    /// and left out.
    void createAll(bool fromBinaryFile);
    /// Packs XML files into the binary file; all are paths. It needs no engine. Logs a failure.
    static bool storeAsBinFile(const std::vector<std::string>& xmlFiles, const std::string& binFile);

    /// One that is started during another follows it. False, with an error line, for an unknown name.
    bool startCutscene(const ObjectName& name);
    /// The one that plays or was played last; null, and an empty name, before the first.
    Cutscene* getLastCutscene() const { return getByName(mLastName); }
    const ObjectName& getLastCutsceneName() const { return mLastName; }

    /// The game state calls this while it is on top.
    void update(float seconds);

private:
    void begin(Cutscene& cutscene);
    void finish();

    Cutscene* mActive = nullptr;
    std::deque<Cutscene*> mWaiting;
    ObjectName mLastName;
};

} // namespace Loom
