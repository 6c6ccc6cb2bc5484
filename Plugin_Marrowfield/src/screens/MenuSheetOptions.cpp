/*
 * Loads the window, subtitle and volume settings into members, shows them in texts, sliders and
 * check boxes, and passes the player's changes back to the settings manager. A click on a row's
 * texts comes in through handleClick, a moved slider or a switched check box through the two event
 * handlers. Either way the member, the setting and the display are brought into line. The display
 * code moves the same widgets that report changes, so it raises mRefreshing meanwhile and the
 * handlers drop what arrives. Leaving applies the pending settings and then saves them.
 */
#include "screens/MenuSheetOptions.h"

#include "Loom/Application.h"
#include "Loom/ScopedValue.h"
#include "Loom/SettingsManager.h"
#include "Loom/TextForm.h"
#include "Wicker/Checkbox.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/Slider.h"
#include "Wicker/TextFrame.h"

#include <algorithm>

namespace Mfd {

using Wicker::GUI::Checkbox;
using Wicker::GUI::ShapeManager;
using Wicker::GUI::Slider;
using Wicker::GUI::TextFrame;

namespace {

/// A setting, and the names of the shapes in its row.
struct Row {
    const char* key;
    const char* label;
    const char* value;
    /// A slider or a check box.
    const char* widget = "";

    // The widget is left out, since sliders and check boxes report through events of their own.
    bool isClickedBy(const Loom::ObjectName& shapeName) const {
        return shapeName == label || shapeName == value;
    }
};

constexpr Row kResolution{"window_size", "option_resolution1", "option_resolution_value1",
                          "sl_option_resolution"};
constexpr Row kWindowMode{"fullscreen", "option_windowmode1", "option_windowmode_value1",
                          "cb_option_window_mode"};
constexpr Row kSubtitles{"subtitles_enabled", "option_subtitles1", "option_subtitles_value1",
                         "cb_option_subtitles"};
// An index into this table is also the index into mVolumes, so both must keep the same order. The
// last row has no slider, which has to be tested before one is requested.
constexpr Row kVolumes[MenuSheetOptions::kVolumeCount] = {
    {"master_volume", "option_volume_master1", "option_volume_master_value1", "sl_option_volume_master"},
    {"speech_volume", "option_volume_speech1", "option_volume_speech_value1", "sl_option_volume_speech"},
    {"music_volume", "option_volume_music1", "option_volume_music_value1", "sl_option_volume_music"},
    {"effect_volume", "option_volume_effects1", "option_volume_effects_value1"},
};

constexpr const char* kBack = "options_back";
constexpr const char* kSave = "button_save_options1";

constexpr MenuButton kButtons[] = {
    {kBack},
    {kSave},
    {kResolution.value},
    {kWindowMode.value},
    {kSubtitles.value},
    {kVolumes[0].value},
    {kVolumes[1].value},
    {kVolumes[2].value},
    {kVolumes[3].value},
};

constexpr int kFullVolume = 100;
constexpr int kVolumeStep = 10;

/// A slider snaps downwards. With its steps a hair short, rounding cannot leave a thumb just below its own.
constexpr float kSteppedTrack = 0.99999f;

// Rounds to a whole percent, so a slider at 0.296 is shown as 30.
int toPercent(float volume) {
    return Loom::Math::round(volume * kFullVolume);
}

float toFraction(int percent) {
    return static_cast<float>(percent) / kFullVolume;
}

std::string describeVolume(int percent) {
    return std::to_string(percent) + " %";
}

std::string describeResolution(const std::string& resolution) {
    constexpr Loom::Rect2D kAspects[] = {{16, 9}, {16, 10}, {4, 3}, {5, 4}};
    constexpr float kTolerance = 0.001f;
    const auto ratioOf = [](const Loom::Rect2D& size) {
        return size.height > 0 ? size.asVector2().x / size.asVector2().y : 0;
    };

    const float ratio = ratioOf(Loom::fromString<Loom::Rect2D>(resolution));
    for (const Loom::Rect2D& aspect : kAspects) {
        if (std::abs(ratio - ratioOf(aspect)) < kTolerance)
            return resolution + " (" + std::to_string(aspect.width) + ":" + std::to_string(aspect.height) +
                   ")";
    }
    return resolution;
}

Loom::SettingsManager& settings() {
    return Loom::SettingsManager::getInstance();
}

/// The sheet cannot do without its sliders.
Slider& requireSlider(const Row& row) {
    // Throws for a missing shape, and the cast to a reference throws std::bad_cast for a shape
    // that is no slider. Rows without a widget must not get here.
    return dynamic_cast<Slider&>(*ShapeManager::getInstance().getByName(row.widget, Loom::IfMissing::Throw));
}

void showValue(const Row& row, const std::string& text) {
    if (auto* frame = ShapeManager::getInstance().find<TextFrame>(row.value))
        frame->setText(text);
}

// Setting the check box can raise its change event, so the caller has to hold mRefreshing.
void showSwitch(const Row& row, bool isOn) {
    if (auto* frame = ShapeManager::getInstance().find<TextFrame>(row.value))
        frame->setStringTableID(isOn ? "ID_MENU_ON" : "ID_MENU_OFF");
    if (auto* checkbox = ShapeManager::getInstance().find<Checkbox>(row.widget))
        checkbox->setChecked(isOn);
}

} // namespace

MenuSheetOptions::MenuSheetOptions() : MenuSheetBase("menusheet_options", kButtons) {}

// The order matters. The slider's range comes from the resolutions that readSettings fetches, and
// its limits and step are changed without mRefreshing being raised, so the subscriptions have to
// come last.
void MenuSheetOptions::init() {
    MenuSheetBase::init();
    readSettings();
    setUpResolutionSlider();
    refreshTexts();
    listenToWidgets();
}

void MenuSheetOptions::readSettings() {
    mResolutions = Loom::Application::getInstance().getSupportedResolutions();
    mWindowSize = settings().get(kResolution.key);
    mFullscreen = Loom::fromString<bool>(settings().get(kWindowMode.key));
    mSubtitlesEnabled = Loom::fromString<bool>(settings().get(kSubtitles.key));
    for (std::size_t i = 0; i < kVolumeCount; ++i)
        mVolumes[i] = toPercent(Loom::fromString<float>(settings().get(kVolumes[i].key)));
}

void MenuSheetOptions::setUpResolutionSlider() {
    // With one resolution or none there is nothing to choose: the slider is disabled, and the zero
    // range must not be used as a divisor for the step.
    const bool hasChoice = mResolutions.size() > 1;
    const float last = hasChoice ? static_cast<float>(mResolutions.size() - 1) : 0;

    Slider& slider = requireSlider(kResolution);
    slider.setMinValue(0);
    slider.setMaxValue(last);
    // With five resolutions last is 4 and the step 0.2499975. Three steps then end at 0.7499925,
    // just below the thumb position 0.75 of index 3, so snapping downwards still finds the third
    // step.
    slider.setStepSize(hasChoice ? kSteppedTrack / last : 0);
    slider.setEnabledState(hasChoice ? Slider::eEnabledState::Enabled : Slider::eEnabledState::Disabled);
    placeResolutionThumb();
}

void MenuSheetOptions::placeResolutionThumb() {
    const auto current = std::ranges::find(mResolutions, mWindowSize);
    const auto index = static_cast<float>(current != mResolutions.end() ? current - mResolutions.begin() : 0);

    // Otherwise moving the thumb would count as a choice by the player, store a resolution and ask
    // for a restart.
    const Loom::ScopedValue refreshing(mRefreshing, true);
    Slider& slider = requireSlider(kResolution);
    // The position is a fraction of the track: index 2 of five resolutions is 2 / 4 = 0.5. An
    // index above 0 implies a maximum above 0, so the division is sound once setUpResolutionSlider
    // has set the range.
    slider.setSliderPosition(index > 0 ? index / slider.getMaxValue() : 0);
}

void MenuSheetOptions::listenToWidgets() {
    // The subscriptions name no particular widget, which is why the handlers compare the sender's
    // name with the rows.
    mWidgetConnections = {
        Subscribe(Slider::EventSliderValueChanged, this, &MenuSheetOptions::onSliderValueChanged),
        Subscribe(Checkbox::EventCheckStateChanged, this, &MenuSheetOptions::onCheckStateChanged),
    };
}

void MenuSheetOptions::refreshTexts() {
    const Loom::ScopedValue refreshing(mRefreshing, true);
    showValue(kResolution, describeResolution(mWindowSize));
    // The row is about windowed mode, the opposite of the stored setting: fullscreen shows as off,
    // with the box unchecked.
    showSwitch(kWindowMode, !mFullscreen);
    showSwitch(kSubtitles, mSubtitlesEnabled);
    for (std::size_t i = 0; i < kVolumeCount; ++i) {
        showValue(kVolumes[i], describeVolume(mVolumes[i]));
        if (*kVolumes[i].widget)
            requireSlider(kVolumes[i]).setSliderPosition(toFraction(mVolumes[i]));
    }
}

void MenuSheetOptions::applyAndLeave() {
    // Window settings were set with Apply::Later and are still pending here, so they are applied
    // before the file is written.
    settings().applyAll();
    settings().writeSettingsToFile(Loom::Application::getInstance().getUserSettingsFile());
    if (mRestartNeeded)
        leave(MenuResult::OptionsLeft, MenuSheets::kRestartInfo);
    else
        leaveForPreviousSheet(MenuResult::OptionsLeft);
}

// What the player does

void MenuSheetOptions::handleClick(const Loom::ObjectName& shapeName) {
    if (shapeName == kBack || shapeName == kSave) {
        applyAndLeave();
    } else if (kResolution.isClickedBy(shapeName)) {
        choosePreviousResolution();
    } else if (kWindowMode.isClickedBy(shapeName)) {
        toggleFullscreen();
        mRestartNeeded = true;
    } else if (kSubtitles.isClickedBy(shapeName)) {
        toggleSubtitles();
    } else {
        for (std::size_t i = 0; i < kVolumeCount; ++i) {
            if (kVolumes[i].isClickedBy(shapeName))
                stepVolume(i);
        }
    }
}

bool MenuSheetOptions::onSliderValueChanged(const Loom::EventArgs& args) {
    const auto* slider = dynamic_cast<const Slider*>(args.getSender());
    // Drops the events that refreshTexts and placeResolutionThumb cause themselves, and those of
    // sliders without a name.
    if (mRefreshing || !slider || !slider->getName().isValid())
        return false;

    if (slider->getName() == kResolution.widget) {
        // The range check also covers an empty list. The thumb is not placed again here, because
        // the player may still be dragging it.
        if (const int index = slider->getCurrentValueInt(); index >= 0 && index < std::ssize(mResolutions))
            chooseResolution(mResolutions[index]);
    }
    for (std::size_t i = 0; i < kVolumeCount; ++i) {
        if (slider->getName() == kVolumes[i].widget) {
            // The setting keeps the slider's exact value and only the member is rounded. At 0.296
            // the text says 30 %, and a later click on it goes on to 40 %. refreshTexts is not
            // called, as it would push the slider to the rounded value.
            settings().set(kVolumes[i].key, Loom::toString(slider->getCurrentValue()), Loom::Apply::Now);
            mVolumes[i] = toPercent(slider->getCurrentValue());
            showValue(kVolumes[i], describeVolume(mVolumes[i]));
        }
    }
    return false;
}

bool MenuSheetOptions::onCheckStateChanged(const Loom::EventArgs& args) {
    // The toggles end in refreshTexts, which sets the check boxes again. Without this test such an
    // event could toggle the value back.
    if (mRefreshing)
        return false;

    if (args.getSender()->getName() == kWindowMode.widget)
        toggleFullscreen();
    else if (args.getSender()->getName() == kSubtitles.widget)
        toggleSubtitles();
    return false;
}

void MenuSheetOptions::chooseResolution(const std::string& resolution) {
    mWindowSize = resolution;
    mRestartNeeded = true;
    settings().set(kResolution.key, mWindowSize, Loom::Apply::Later);
    refreshTexts();
}

void MenuSheetOptions::choosePreviousResolution() {
    if (mResolutions.empty())
        return;

    const auto current = std::ranges::find(mResolutions, mWindowSize);
    // A click on the texts walks backwards through the list and wraps from the first entry to the
    // last. A size that is not in the list leads to the first one. The test for the first entry
    // also keeps std::prev from stepping in front of the list.
    if (current == mResolutions.end())
        chooseResolution(mResolutions.front());
    else
        chooseResolution(current == mResolutions.begin() ? mResolutions.back() : *std::prev(current));
    // refreshTexts leaves this thumb alone, so a choice made by a click has to move it here.
    placeResolutionThumb();
}

void MenuSheetOptions::toggleFullscreen() {
    mFullscreen = !mFullscreen;
    settings().set(kWindowMode.key, Loom::toString(mFullscreen), Loom::Apply::Later);
    refreshTexts();
}

void MenuSheetOptions::toggleSubtitles() {
    mSubtitlesEnabled = !mSubtitlesEnabled;
    settings().set(kSubtitles.key, Loom::toString(mSubtitlesEnabled), Loom::Apply::Now);
    refreshTexts();
}

void MenuSheetOptions::stepVolume(std::size_t index) {
    int& volume = mVolumes[index];
    // Starts again at silence when a full step no longer fits: 90 goes to 100, 100 goes to 0, and
    // 95, which a slider can leave behind, also goes to 0.
    volume = volume + kVolumeStep > kFullVolume ? 0 : volume + kVolumeStep;
    settings().set(kVolumes[index].key, Loom::toString(toFraction(volume)), Loom::Apply::Now);
    refreshTexts();
}

} // namespace Mfd
