#pragma once

#include "screens/MenuSheetBase.h"

#include <array>

namespace Mfd {

/// The options. Volumes and subtitles change at once, the window at the next start; every way out of the
/// sheet writes the settings file.
class MenuSheetOptions : public MenuSheetBase {
public:
    static constexpr std::size_t kVolumeCount = 4;

    MenuSheetOptions();

    void init() override;
    void onEscape() override { applyAndLeave(); }

private:
    void handleClick(const Loom::ObjectName& shapeName) override;
    void applyAndLeave();

    void readSettings();
    void setUpResolutionSlider();
    /// At the start for a size that is not on offer. Not during a drag, which it would hold back.
    void placeResolutionThumb();
    void listenToWidgets();
    /// Shows the values in the texts, the check boxes and the volume sliders.
    void refreshTexts();

    void chooseResolution(const std::string& resolution);
    void choosePreviousResolution();
    void toggleFullscreen();
    void toggleSubtitles();
    void stepVolume(std::size_t index);

    bool onSliderValueChanged(const Loom::EventArgs& args);
    bool onCheckStateChanged(const Loom::EventArgs& args);

    std::vector<std::string> mResolutions;
    std::string mWindowSize;
    bool mFullscreen = true;
    bool mSubtitlesEnabled = true;
    std::array<int, kVolumeCount> mVolumes{}; // percent
    bool mRestartNeeded = false;

    bool mRefreshing = false; // the widgets' events are not the player's doing
    std::vector<Loom::ConnectionPtr> mWidgetConnections;
};

} // namespace Mfd
