/*
 * Marks the profiles that have no autosave as new and makes the clicked one active. A button's
 * position in the table is the profile's index, on which the autosave's name and the stored
 * setting both depend. A choice is saved before the sheet is left; Escape leaves without changing
 * the setting.
 */
#include "screens/MenuSheetProfiles.h"

#include "Loom/Application.h"
#include "Loom/SettingsManager.h"
#include "Wicker/Shape.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>

namespace Mfd {
namespace {

/// By the index of the profile.
constexpr MenuButton kButtons[] = {
    {"game_player1_userprofile"},
    {"game_player2_userprofile"},
    {"game_player3_userprofile"},
    {"game_player4_userprofile"},
};

// The index counts from 0, so the third button looks for the autosave whose name ends in _2 before
// the suffix.
bool isInUse(std::size_t profile) {
    const std::string fileName = std::string(kAutosave) + "_" + std::to_string(profile) +
                                 Loom::Application::getInstance().getSaveGameFormatSuffix();
    return Ogre::ResourceGroupManager::getSingleton().resourceExists(kSaveGroup, fileName);
}

} // namespace

MenuSheetProfiles::MenuSheetProfiles()
    : MenuSheetBase("menusheet_profiles", kButtons, "cursor_arrow_userprofile1") {}

void MenuSheetProfiles::init() {
    MenuSheetBase::init();

    showActiveProfile("profiles_active_profile");
    const std::string newMark =
        " " + Wicker::GUI::Shape::getLocalizedString("ID_MENU_NEW", kInterfaceStrings);
    for (std::size_t profile = 0; profile < std::size(kButtons); ++profile)
        showLabel(kButtons[profile].name, isInUse(profile) ? "" : newMark);
}

void MenuSheetProfiles::onEscape() {
    leaveForPreviousSheet(MenuResult::ProfilesLeft);
}

void MenuSheetProfiles::handleClick(const Loom::ObjectName& shapeName) {
    const MenuButton* button = std::ranges::find(kButtons, shapeName.toString(), &MenuButton::name);
    // A click may come from a shape that is no profile button; it changes nothing.
    if (button == std::end(kButtons))
        return;

    const Loom::Application& application = Loom::Application::getInstance();
    Loom::SettingsManager& settings = application.getSettingsManager();
    // The distance from the table's start is the index: the third button stores 2.
    settings.set("active_userprofile", std::to_string(button - kButtons), Loom::Apply::Now);
    settings.writeSettingsToFile(application.getUserSettingsFile());
    leaveForPreviousSheet(MenuResult::ProfileChosen);
}

} // namespace Mfd
