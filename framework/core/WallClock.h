#pragma once
// The wall clock and time zone the framework reads for its saved time stamps. Tests install a fixed clock and
// a fixed zone offset; by default they come from the system.
#include <cstdint>
#include <functional>

namespace KWB {

class WallClock {
public:
    /// Ticks of 100 ns since 0001-01-01 00:00 UTC at 1970-01-01 00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    static constexpr std::int64_t kTicksPerSecond = 10000000LL;

    /// The current instant in UTC ticks.
    static std::int64_t UtcNowTicks();
    /// The local zone's offset from UTC, in seconds, at the given UTC instant.
    static std::int64_t UtcOffsetSeconds(std::int64_t utcTicks);
    /// The current local time in ticks (UTC ticks plus the offset).
    static std::int64_t LocalNowTicks();

    /// Replaces the clock (null: the system clock).
    static void SetNow(std::function<std::int64_t()> utcTicks);
    /// Replaces the zone (null: the system zone).
    static void SetZone(std::function<std::int64_t(std::int64_t utcTicks)> offsetSeconds);
};

} // namespace KWB
