/*
 * Transfers a save's header, stamps it with the local time and orders saves by that stamp.
 */
#include "app/SaveGameInfo.h"

#include "Loom/Serializer.h"

#include <ctime>
#include <tuple>

namespace Mfd {

void SaveGameInfo::serializeHeader(Loom::Serializer& serializer) {
    // The tenth 4-byte value, which brings the header to kHeaderSize: 10 * 4 = 40.
    std::uint32_t reserved = 0;
    serializer.transfer(seconds, minutes, hour, day, month, year);
    serializer.transfer(playTimeInSeconds, mainLevelName, version, reserved);
}

void SaveGameInfo::setTimeToNow() {
    constexpr int kEpochYear = 1900;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a usable clock the previous stamp stays.
    if (now == 0 || !localtime_r(&now, &local))
        return;
    seconds = local.tm_sec;
    minutes = local.tm_min;
    hour = local.tm_hour;
    day = local.tm_mday;
    month = local.tm_mon + 1;
    year = local.tm_year + kEpochYear;
}

bool SaveGameInfo::isNewerThan(const SaveGameInfo& other) const {
    const auto timeOf = [](const SaveGameInfo& info) {
        // The largest unit comes first, so comparison stops at the first difference. Equal stamps
        // are not newer.
        return std::tie(info.year, info.month, info.day, info.hour, info.minutes, info.seconds);
    };
    return timeOf(*this) > timeOf(other);
}

} // namespace Mfd
