#pragma once

#include "Loom/LevelManager.h"

#include <string>

namespace Mfd {

/// The loading screen: a black plate, a picture of the level and a word. Loading blocks the main loop, so
/// it runs the frames of its two fades itself, for a second each.
class LevelLoadingPresenter : public Loom::LevelManager::LevelLoadingProgressPresenter {
public:
    static constexpr const char* kDefaultImage = "default_loading_screen.dds";

    /// While false, onLoadingFinished does nothing, and the screen stays up.
    bool fadeOutEnabled = true;

    /// The picture of a level is the resource "<level>.dds".
    void selectLoadingImage(const Loom::ObjectName& levelName) override;
    const std::string& getLoadingImageName() const { return mLoadingImageName; }

    /// Pushes "LevelChange".
    void onLoadingStarted() override;
    /// Pops whichever state is on top.
    void onLoadingFinished() override;

private:
    std::string mLoadingImageName = kDefaultImage;
};

} // namespace Mfd
