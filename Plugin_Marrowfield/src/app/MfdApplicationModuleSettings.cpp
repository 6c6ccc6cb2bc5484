/*
 * Sets the defaults of the engine and the GUI, publishes the module's settings and picks a window
 * size that the display supports. getPropertyList() ties each setting's name to a setter and a
 * getter, and initSettings() registers the same names with their keys for the settings file. Most
 * of the defaults are static members that apply to the whole program. Once a fallback resolution
 * has been chosen, mWindowSizeLocked makes onValidateWindowSize() turn down further changes.
 */
#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"

#include "Loom/Application.h"
#include "Loom/Conversation.h"
#include "Loom/GUIWindow.h"
#include "Loom/Level.h"
#include "Loom/Logging.h"
#include "Loom/PlayerActionComponent.h"
#include "Loom/PropertyTable.h"
#include "Loom/RenderTask.h"
#include "Loom/SceneComponents.h"
#include "Loom/TalkComponent.h"
#include "Wicker/Sheet.h"
#include "ZoneTree/ZoneTreeSceneNode.h"

#include <algorithm>
#include <fstream>

namespace Mfd {

namespace {

// The place in the list is what counts: after "None" come 32 names, one for each bit of a 32-bit
// mask. "Inventory" stands seventh, so "Group8" is indeed the eighth. A name added or removed in
// the middle would shift all those after it.
constexpr const char* kActionFlagNames =
    "None:Layer1:Layer2:Layer3:Layer4:Layer5:Layer6:Inventory:Group8:Group9:Group10:Group11:Group12:Group13:"
    "Group14:Group15:Group16:Group17:Group18:Group19:Group20:Group21:Group22:Group23:Group24:Group25:Group26:"
    "Group27:Group28:Group29:Group30:Group31:Group32";

// Also 32 names after "None". "Reflection" and "Refraction" hold places 31 and 32, so a new group
// should take over one of the numbered names and not be inserted.
constexpr const char* kVisibilityFlagNames =
    "None:GroupDefault:GroupDistortion:GroupGlow:GroupDepth:GroupLightshafts:GroupDefaultDeath:"
    "GroupDistortionDeath:GroupGlowDeath:GroupDepthDeath:GroupLightshaftDeath:Group11:Group12:Group13:"
    "Group14:Group15:Group16:Group17:Group18:Group19:Group20:Group21:Group22:Group23:Group24:Group25:Group26:"
    "Group27:Group28:Group29:Group30:Reflection:Refraction";

// Has 25 names after "None", and "DisableZoneTreeCulling" is the last. The reserved names hold
// places 12 to 24, which keeps it in its position.
constexpr const char* kQueryFlagNames =
    "None:Entity:Camera:Interactor:Item:Character:Light:Player:GUI:Lockable:NaviObj:IgnoreHiddenObjectList:"
    "Reserved1:Reserved2:Reserved3:Reserved4:Reserved5:Reserved6:Reserved7:Reserved8:Reserved9:"
    "ReservedForMap1:ReservedForMap2:ReservedForMap3:ReservedForMap4:DisableZoneTreeCulling";

void configureEngineForFlatScenes() {
    Loom::RenderTask::setSimpleRenderingEnabled(true);
    Loom::RenderTask::ms_UseEnvironmentCubemap = false;
    Loom::RenderTask::ms_UseReflectionMap = false;
    Ogre::ZoneTreeSceneNode::ZONE_TREE_CULLING_ENABLED = false;
    Loom::WorldGeometry::ms_CreateStaticActors = false;
}

/// The GUI makes its root sheet from these, so they have to be set before it starts.
void setSheetDefaults() {
    using Wicker::GUI::Sheet;
    // The same resolution is the base for the second cursor's offset in applySecondCursorOffset(),
    // so the two have to stay in step.
    Sheet::DefaultNativeResolution = kDesignResolution.asVector2();
    Sheet::DefaultPivotAlignment = Wicker::GUI::eAlignment::Center;
    Sheet::DefaultAlignment = Wicker::GUI::eAlignment::Center;
    Sheet::DefaultScaleMode = Sheet::eScaleMode::ScaleToFit;
}

void nameFlagBits() {
    // Actions and interactions share one list, so that a layer has the same name on the player and
    // on the objects.
    Loom::PlayerActionComponent::ActionFlags.setEnumString(kActionFlagNames);
    Loom::InteractionComponent::InteractionFlags.setEnumString(kActionFlagNames);
    Loom::EntityComponent::EntityVisibilityFlags.setEnumString(kVisibilityFlagNames);
    Loom::LightComponent::LightVisibilityFlags.setEnumString(kVisibilityFlagNames);
    Loom::ParticleSystemComponent::ParticleSystemVisibilityFlags.setEnumString(kVisibilityFlagNames);
    Loom::Level::WorldGeometryVisibilityFlags.setEnumString(kVisibilityFlagNames);
    Loom::GameObject::QueryFlags.setEnumString(kQueryFlagNames);
}

bool isFirstStart(const Loom::Application& application) {
    const std::string fileName = application.getUserSettingsFile();
    // The settings file may lie in the working directory or in the user's own. It is a first start
    // only if neither can be opened.
    return !std::ifstream("./" + fileName) && !std::ifstream(application.getUserDirectory() + "/" + fileName);
}

} // namespace

Loom::PropertyList MfdApplicationModule::getPropertyList() const {
    using Self = MfdApplicationModule;
    // Built on the first call and shared by later ones. The names have to match those given to
    // registerSetting() in initSettings().
    static const Loom::PropertyTable table = {
        Loom::makeProperty("GameMode", &Self::setGameMode, &Self::getGameMode, {"General", "Editbox"}),
        Loom::makeProperty("StartingLevel", &Self::setStartingLevel, &Self::getStartingLevel,
                           {"General", "Editbox"}),
        Loom::makeProperty("SubtitlesEnabled", &Self::setSubtitlesEnabled, &Self::getSubtitlesEnabled,
                           {"General", "Checkbox"}),
        Loom::makeProperty("ActiveUserProfile", &Self::setActiveUserProfile, &Self::getActiveUserProfile,
                           {"General", "Editbox"}),
    };
    // Adds to the list of the base class, whose properties would otherwise be lost.
    return table.appendTo(ApplicationModule::getPropertyList());
}

void MfdApplicationModule::setSubtitlesEnabled(bool enabled) {
    // The module keeps no copy: the talk component holds the flag, so the getter also sees changes
    // made there directly.
    Loom::TalkComponent::setSubtitlesEnabled(enabled);
}

bool MfdApplicationModule::getSubtitlesEnabled() const {
    return Loom::TalkComponent::getSubtitlesEnabled();
}

bool MfdApplicationModule::initSettings() {
    Loom::Conversation::ms_SentenceIDLeadingZero = true;
    configureEngineForFlatScenes();
    setSheetDefaults();
    Loom::GUIWindow::setDefaultFont("Veracruz-32");
    getApplication().setRenderWindowTitle(getRenderWindowTitle());
    getApplication().setRenderWindowIcon(getRenderWindowIcon());

    using enum Loom::SettingKind;
    registerSetting("GameMode", "game_mode", Manual, "the mode for starting the game");
    registerSetting("StartingLevel", "starting_level", Manual,
                    "the name of the level to start with (outskirts, tavern, etc.)");
    registerSetting("SubtitlesEnabled", "subtitles_enabled", Player,
                    "flag determining whether subtitles will be displayed");
    registerSetting("ActiveUserProfile", "active_userprofile", Player, "the currently active user-profile");

    nameFlagBits();
    return true;
}

void MfdApplicationModule::onVideoModeListCreated(const std::vector<std::string>& modes) {
    constexpr const char* kSource = "Mfd::MfdApplicationModule::onVideoModeListCreated";
    if (modes.empty()) {
        Loom::logError(kSource, "No supported video modes found!");
        return;
    }
    // Modes are compared as text, so a size matches only if toString() writes it exactly as the
    // list does.
    const auto isListed = [&](const std::string& mode) { return std::ranges::count(modes, mode) > 0; };

    Loom::Application& application = getApplication();
    std::string wanted = Loom::toString(application.getWindowSize());
    // A window may have any size; only fullscreen needs a listed mode.
    const bool fits = !application.isFullscreen() || isListed(wanted);

    if (isFirstStart(application)) {
        // The first start prefers the desktop's resolution to the configured one. If it is not
        // listed, a configured size that fits is still kept.
        wanted = Loom::toString(application.getDesktopSize());
        if (isListed(wanted)) {
            application.setWindowSize(application.getDesktopSize());
            return;
        }
    }
    if (fits)
        return;

    // Reached only in fullscreen with an unlisted size. If 1000x700 is wanted and the list starts
    // with 800x600, the game takes 800x600.
    Loom::logNotice(kSource, "Desired resolution '" + wanted + "' not supported. Falling back to '" +
                                 modes.front() + "'");
    // An entry that cannot be parsed leaves the window size unchanged, but the lock below is set
    // all the same.
    if (Loom::Rect2D size; Loom::parse(modes.front(), size))
        application.setWindowSize(size);
    // Set after the fallback size has been applied, since from here on onValidateWindowSize()
    // refuses every request.
    mWindowSizeLocked = true;
}

bool MfdApplicationModule::onValidateWindowSize(const Loom::Rect2D& size) {
    if (mWindowSizeLocked)
        Loom::logNotice("Mfd::MfdApplicationModule::onValidateWindowSize",
                        "Ignoring window resize request (" + Loom::toString(size));
    return !mWindowSizeLocked;
}

} // namespace Mfd
