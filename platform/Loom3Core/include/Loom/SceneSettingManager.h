#pragma once

#include "Loom/ObjectName.h"
#include "Loom/Singleton.h"

#include <vector>

namespace Loom {

/// A named look of a 3D scene.
struct SceneSetting {
    ObjectName name;
};

/// Keeps the time of day, and the scene settings that lie on top of the level's own.
class SceneSettingManager : public Singleton<SceneSettingManager> {
public:
    /// In seconds since midnight.
    float getTimeOfDay() const { return mTimeOfDay; }
    void setTimeOfDay(float seconds) { mTimeOfDay = seconds; }

    const std::vector<SceneSetting>& getAdditiveSceneSettings() const { return mAdditive; }
    void addAdditiveSceneSetting(const SceneSetting& setting) { mAdditive.push_back(setting); }
    void clearAdditiveSceneSettings() { mAdditive.clear(); }

private:
    float mTimeOfDay = 0;
    std::vector<SceneSetting> mAdditive;
};

} // namespace Loom
