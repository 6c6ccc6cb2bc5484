#pragma once

#include <cstdint>
#include <string>

namespace Loom {
class Serializer;
}

namespace Mfd {

/// What is known of a saved game without loading it: the file's header, and the names that follow from it.
struct SaveGameInfo {
    static constexpr unsigned kHeaderSize = 40;

    // The versions of the file, each named for what it added to the body.
    static constexpr std::uint32_t kOldestVersion = 1;
    static constexpr std::uint32_t kVersionWithSecondCursor = 2;
    static constexpr std::uint32_t kVersionWithMinigameSkip = 3;
    static constexpr std::uint32_t kVersionWithHints = 4;
    static constexpr std::uint32_t kVersionWithPlayingAmbience = 5;
    static constexpr std::uint32_t kCurrentVersion = kVersionWithPlayingAmbience;

    // The local time of saving; January is month 1.
    std::int32_t seconds = 0;
    std::int32_t minutes = 0;
    std::int32_t hour = 0;
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;

    std::uint32_t playTimeInSeconds = 0;
    /// The id of the name.
    std::uint32_t mainLevelName = 0;
    std::uint32_t version = kCurrentVersion;

    std::string saveFileName = {};
    std::string thumbnailName = "noSavePic.dds";
    std::string levelName = {};

    void serializeHeader(Loom::Serializer& serializer);

    /// The header's fields that have an XML form.
    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("info.year", year);
        visit("info.month", month);
        visit("info.day", day);
        visit("info.hour", hour);
        visit("info.minutes", minutes);
        visit("info.seconds", seconds);
        visit("info.playTimeInSeconds", playTimeInSeconds);
        visit("info.mainLevelName", mainLevelName);
    }

    void setTimeToNow();
    bool isNewerThan(const SaveGameInfo& other) const;
    bool isOutdated() const { return version < kOldestVersion; }

    bool operator==(const SaveGameInfo&) const = default;
};

} // namespace Mfd
