/*
 * Runs an on-screen panel of engine statistics whose layout comes from an XML description. The
 * constructor loads the layout, looks up one text frame for each statistic by name and subscribes
 * to a periodic task. Each tick of that task collects the values anew from the engine's managers,
 * but only while the panel is visible. The writes pass through show(), which skips statistics
 * without a frame, so a layout may leave some of them out.
 */
#include "Wicker/DebugPanel.h"

#include "Loom/Application.h"
#include "Loom/ConversationManager.h"
#include "Loom/CutsceneManager.h"
#include "Loom/GameObject.h"
#include "Loom/LevelManager.h"
#include "Loom/SceneSettingManager.h"
#include "Loom/TaskManager.h"
#include "Wicker/TextFrame.h"
#include "Wicker/WidgetDesc.h"
#include "widgets/Widget.h"

#include <OgreMeshManager.h>
#include <OgreTextureManager.h>

namespace Wicker::GUI {

namespace {

/// In the order of DebugPanel::Statistic.
constexpr const char* kValueFrameNames[] = {
    "fps_value",          "polycount_value",        "timeofday_value",   "cutscenename_value",
    "cutscenetime_value", "conversationname_value", "memtextures_value", "memmeshes_value",
    "levelname_value",    "playerposition_value",
};

std::string describeName(const Loom::ObjectName& name) {
    // An invalid name stands for nothing having been played or loaded, and gets a readable word in
    // place of an empty field.
    return name.isValid() ? name.toString() : "none";
}

/// In megabytes.
std::string describeMemory(const Ogre::ResourceManager* manager) {
    constexpr float kBytesPerMegabyte = 1024 * 1024;
    // The cast comes before the division and so keeps fractions: 1572864 bytes give 1.5. A manager
    // that does not exist counts as 0.
    return Loom::toString(manager ? static_cast<float>(manager->getMemoryUsage()) / kBytesPerMegabyte : 0);
}

std::string describeTimeOfDay(float secondsSinceMidnight) {
    constexpr int kSecondsPerMinute = 60;
    constexpr int kMinutesPerHour = 60;
    // Whole minutes, with the seconds dropped: 45296 seconds are 754 minutes, which gives 12 hours
    // and 34 minutes.
    const int minutes = Loom::Math::truncate(secondsSinceMidnight) / kSecondsPerMinute;
    return Loom::toString(minutes / kMinutesPerHour) + ":" + Loom::toString(minutes % kMinutesPerHour);
}

} // namespace

DebugPanel::DebugPanel() : mWidget("debug_panel", WidgetDesc::TypeName) {
    WidgetDesc desc;
    desc.initFromXmlFile("debug_frame.gui_shape.xml");
    // Has to precede the lookups below, which search for the frames of this layout by name.
    mWidget->initFromDescription(desc);

    // Catches a statistic added without a frame name. It compares only the counts, so the order
    // has to be kept by hand.
    static_assert(std::size(kValueFrameNames) == StatisticCount);
    // A name that is not found, or that belongs to a shape other than a TextFrame, leaves a null
    // entry.
    for (std::size_t i = 0; i < mValueFrames.size(); ++i)
        mValueFrames[i] =
            dynamic_cast<TextFrame*>(ShapeManager::getInstance().getByName(kValueFrameNames[i]));

    mCloseConnection =
        mWidget->subscribe(Widget::EventCloseButtonClicked, this, &DebugPanel::onCloseButtonClicked);
    // Without this task the panel still opens and closes, but its values are not refreshed.
    if (Loom::Task* updater = Loom::TaskManager::getInstance().getByName("GenericUpdater_24fps"))
        mUpdaterConnection = updater->subscribe(Loom::Task::EventUpdated, this, &DebugPanel::onUpdate);
}

void DebugPanel::setVisible(bool visible) {
    if (mWidget)
        mWidget->setVisible(visible);
}

bool DebugPanel::onUpdate(const Loom::EventArgs&) {
    // Saves the queries and the text changes while nobody can see them.
    if (getVisible())
        update();
    return false;
}

bool DebugPanel::onCloseButtonClicked(const Loom::EventArgs&) {
    // Closing only hides the widget. The frames and connections stay, so setVisible(true) brings
    // the panel back and the updates resume.
    setVisible(false);
    return true;
}

void DebugPanel::update() {
    show(FrameRate, Loom::toString(Loom::TaskManager::getInstance().getFPS()));
    show(PolygonCount, "unknown");
    showTimeOfDay();
    show(TextureMemory, describeMemory(Ogre::TextureManager::getSingletonPtr()));
    show(MeshMemory, describeMemory(Ogre::MeshManager::getSingletonPtr()));
    show(ConversationName, describeName(Loom::ConversationManager::getInstance().getLastConversationName()));
    showCutscene();
    show(LevelName, describeName(Loom::LevelManager::getInstance().getMainLevelName()));
    // Without a player the last position stays on display.
    if (const Loom::GameObject* player = Loom::Application::getInstance().getPlayer())
        show(PlayerPosition, Loom::toString(player->getPosition()));
}

void DebugPanel::show(Statistic statistic, const std::string& text) {
    if (TextFrame* frame = mValueFrames[statistic])
        frame->setText(text);
}

void DebugPanel::showTimeOfDay() {
    const Loom::Level* level = Loom::LevelManager::getInstance().getMainLevel();
    // Between levels the last time stays on display. A level without a scene setting is a
    // different case and says so.
    if (!level)
        return;
    if (level->getCurrentSceneSetting())
        show(TimeOfDay, describeTimeOfDay(Loom::SceneSettingManager::getInstance().getTimeOfDay()));
    else
        show(TimeOfDay, "no controller");
}

void DebugPanel::showCutscene() {
    // The name's frame decides for both fields: a layout without it gets no time either.
    if (!mValueFrames[CutsceneName])
        return;
    const Loom::CutsceneManager& cutscenes = Loom::CutsceneManager::getInstance();
    show(CutsceneName, describeName(cutscenes.getLastCutsceneName()));
    if (const Loom::Cutscene* cutscene = cutscenes.getLastCutscene())
        show(CutsceneTime, " (" + Loom::toString(cutscene->getTime()) + "/" +
                               Loom::toString(cutscene->getDuration()) + ")");
    else
        show(CutsceneTime, "n/a");
}

} // namespace Wicker::GUI
