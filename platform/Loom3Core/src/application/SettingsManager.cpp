/*
 * Ties text keys to properties of live objects and moves their values between those objects, a
 * file and the overrides given for this run. Owners register first; readSettingsFromFile() then
 * applies the file's values and lays the overrides over them. Later changes go through set(),
 * which may hold a value back as unapplied. writeSettingsToFile() merges the current values into
 * what was read, so lines it does not manage survive.
 */
#include "Loom/SettingsManager.h"

#include "Loom/AtomicFile.h"
#include "Loom/Logging.h"
#include "Loom/Property.h"
#include "Loom/ResourceLoader.h"
#include "Loom/StringUtil.h"

#include <fstream>
#include <ranges>

namespace Loom {
namespace {

/// A value takes one line of the file.
bool isValue(const std::string& text, const Property* property) {
    // A line break would split the value into two lines when written. Without a property, any
    // single line passes, so values of unknown keys can be kept.
    return !StringUtil::contains(text, "\n") && (!property || property->canParse(text));
}

} // namespace

SettingsManager::SettingsManager(std::filesystem::path userDirectory, Values overrides)
    : mUserDirectory(std::move(userDirectory)), mOverrides(std::move(overrides)) {}

void SettingsManager::registerSetting(ObjectBase& owner, const ObjectName& property, const std::string& key,
                                      SettingKind kind, const std::string& description) {
    // Looked up before the entry is touched, so an unknown property leaves an earlier registration
    // intact.
    const BoundProperty bound = owner.requireProperty(property);
    // Registering a key again starts afresh: the new owner replaces the old one and an unapplied
    // value is dropped.
    Setting& setting = mSettings[key] = Setting();
    setting.mOwner = bound.owner;
    setting.mProperty = bound.property;
    setting.mKind = kind;
    setting.mDescription = description;
    setting.mEndUserEditable = kind != SettingKind::Manual;
}

SettingsManager::Setting* SettingsManager::findSetting(const std::string& key) {
    const auto found = mSettings.find(key);
    // An entry that has no owner counts as missing, so callers can use mOwner and mProperty
    // without checking.
    return found != mSettings.end() && found->second.mOwner ? &found->second : nullptr;
}

SettingsManager::Setting& SettingsManager::requireSetting(const std::string& key) {
    if (Setting* setting = findSetting(key))
        return *setting;
    throw UnknownObjectException("There is no setting named '" + key + "'");
}

std::string SettingsManager::get(const std::string& key) {
    const Setting& setting = requireSetting(key);
    // A value still waiting comes first, so a choice for the next start reads back as chosen
    // although the object keeps the old one.
    return setting.mUnapplied ? *setting.mUnapplied : setting.mProperty->getValueAsString(setting.mOwner);
}

void SettingsManager::set(const std::string& key, const std::string& text, Apply apply) {
    Setting& setting = requireSetting(key);
    if (!accepts(key, text, "Loom::SettingsManager::set"))
        return;
    // An explicit change ends the override, which would otherwise keep the new value out of the
    // file.
    mOverrides.erase(key);
    setting.mUnapplied = text;
    if (apply == Apply::Now)
        applyValue(setting);
}

void SettingsManager::applyAll() {
    for (auto& [key, setting] : mSettings)
        applyValue(setting);
}

void SettingsManager::applyValue(Setting& setting) {
    // The waiting value is taken out before the setter runs, so a setter that calls back here does
    // not apply it twice. Values for the next start stay waiting, even with Apply::Now.
    if (setting.mUnapplied && setting.mOwner && setting.mKind != SettingKind::PlayerAtNextStart)
        setting.mProperty->setValueFromString(setting.mOwner, *std::exchange(setting.mUnapplied, {}));
}

bool SettingsManager::accepts(const std::string& key, const std::string& text, const std::string& origin) {
    const Setting* setting = findSetting(key);
    const bool accepted = isValue(text, setting ? setting->mProperty : nullptr);
    if (!accepted)
        logError("Loom::SettingsManager", origin + ": '" + text + "' is no value for " + key);
    return accepted;
}

void SettingsManager::readSettingsFromFile(const std::string& fileName) {
    // First, so that a bad override throws before any property has changed.
    checkOverrides();
    const std::filesystem::path userFile = mUserDirectory / fileName;
    // The user's file replaces the game's one entirely; the two are not merged.
    readLines(DefaultResourceLoader().exists(userFile) ? userFile : std::filesystem::path(fileName));

    // Overrides come second and win: with "fullscreen = false" in the file and an override of
    // true, the property ends as true. Settings of the kind PlayerAtNextStart are applied here
    // too, as this is that start.
    for (const Values* values : {&mStored, &mOverrides}) {
        for (const auto& [key, text] : *values) {
            if (const Setting* setting = findSetting(key))
                setting->mProperty->setValueFromString(setting->mOwner, text);
        }
    }
}

// Stricter than reading the file, where a bad line is logged and skipped: an unknown key or
// unreadable value throws, and the message lists the known keys or the default.
void SettingsManager::checkOverrides() {
    for (const auto& [key, text] : mOverrides) {
        const Setting* setting = findSetting(key);
        if (!setting) {
            std::string keys;
            for (const std::string& known : std::views::keys(mSettings))
                keys += " " + known;
            throw BadOverrideException("there is no setting '" + key + "'; the settings are" + keys);
        }
        // The default can be quoted because no stored value has been applied yet at this point of
        // readSettingsFromFile().
        if (!isValue(text, setting->mProperty))
            throw BadOverrideException("'" + text + "' is no value for " + key + " (" +
                                       setting->mDescription + "), which is '" + get(key) + "' by default");
    }
}

void SettingsManager::readLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    // Counts blank lines and comments as well, so the number in a message matches the file.
    unsigned number = 0;
    for (std::string line; std::getline(file, line);) {
        const std::string origin = path.string() + ":" + std::to_string(++number);
        const std::string_view text = StringUtil::trim(line);
        if (text.empty() || text.starts_with('#') || text.starts_with(';'))
            continue;

        const auto [key, value] = StringUtil::parseCommand(text);
        if (key.empty() || !StringUtil::contains(text, "="))
            logError("Loom::SettingsManager", origin + ": the line does not read 'key = value'");
        else if (accepts(key, value, origin))
            mStored[key] = value;
    }
}

bool SettingsManager::writeSettingsToFile(const std::string& fileName) {
    for (const auto& [key, setting] : mSettings) {
        // Overridden keys are left out, so a value meant for one run does not replace the stored
        // one.
        if (setting.mOwner && setting.mEndUserEditable && !mOverrides.contains(key))
            mStored[key] = get(key);
    }

    std::string contents;
    for (const auto& [key, value] : mStored) {
        // Comments in the old file are not kept; each known key gets its description instead, and
        // an unknown one stands alone.
        if (const Setting* setting = findSetting(key))
            contents += "# " + setting->mDescription + "\n";
        contents += key + " = " + value + "\n";
    }

    try {
        // Goes to the user's folder even when the game's file was read, and is preferred over it
        // from then on.
        writeFileAtomically(mUserDirectory / fileName, contents);
        return true;
    } catch (const Exception& error) {
        logError("Loom::SettingsManager::writeSettingsToFile", error.what());
        return false;
    }
}

} // namespace Loom
