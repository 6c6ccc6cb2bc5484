#pragma once

#include "Loom/Exception.h"
#include "Loom/ObjectBase.h"
#include "Loom/Singleton.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Loom {

/// How a setting is changed.
enum class SettingKind {
    /// By hand, in the file or on the command line. The engine does not add it to the file.
    Manual,
    /// By the player, in the game. It is written to the file.
    Player,
    /// The same, but a change takes effect at the next start.
    PlayerAtNextStart,
};

/// Whether a new value reaches its property at once, or with applyAll().
enum class Apply { Later, Now };

/// A setting given for this run has an unknown key, or a value that cannot be read.
class BadOverrideException : public Exception {
public:
    using Exception::Exception;
};

/// Binds properties to the keys of the user's settings file, whose lines read `key = value`.
class SettingsManager : public Singleton<SettingsManager> {
public:
    using Values = std::map<std::string, std::string>;

    class Setting {
    public:
        /// One that the end user may not edit is not written to the file.
        void setEndUserEditable(bool editable) { mEndUserEditable = editable; }

    private:
        friend class SettingsManager;

        WeakRef<ObjectBase> mOwner;
        const Property* mProperty = nullptr;
        SettingKind mKind = SettingKind::Manual;
        std::string mDescription;
        std::optional<std::string> mUnapplied;
        bool mEndUserEditable = false;
    };

    /// The overrides hold for this run and are never written.
    SettingsManager(std::filesystem::path userDirectory, Values overrides);

    /// Before the file is read. The property's present value is the default. The setting ends with its owner.
    void registerSetting(ObjectBase& owner, const ObjectName& property, const std::string& key,
                         SettingKind kind, const std::string& description);
    /// Null for a key that is not registered.
    Setting* findSetting(const std::string& key);

    // These two throw UnknownObjectException for a key that is not registered.
    std::string get(const std::string& key);
    /// Text that the property cannot take is logged and ignored.
    void set(const std::string& key, const std::string& text, Apply apply = Apply::Now);
    void applyAll();

    /// Reads the file of that name in the user directory, or else in the game folder, and applies it and
    /// then the overrides. A line that cannot be read is logged and leaves the default; an override that
    /// cannot be applied throws BadOverrideException.
    void readSettingsFromFile(const std::string& fileName);
    /// Into the user directory, keeping the keys that it does not know. A failure is logged.
    bool writeSettingsToFile(const std::string& fileName);

private:
    Setting& requireSetting(const std::string& key);
    void readLines(const std::filesystem::path& path);
    bool accepts(const std::string& key, const std::string& text, const std::string& origin);
    void checkOverrides();
    static void applyValue(Setting& setting);

    std::filesystem::path mUserDirectory;
    std::map<std::string, Setting> mSettings;
    Values mStored;
    Values mOverrides;
};

} // namespace Loom
