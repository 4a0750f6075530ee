/*
 * Supplies UTC and local time in 100 ns ticks. Each read first looks for an installed function and
 * otherwise asks the system; the static reset removes both replacements.
 */
#include "framework/core/WallClock.h"

#include "engine/core/StaticReset.h"

#include <chrono>
#include <ctime>

namespace KWB {

namespace {
std::function<std::int64_t()> s_now;
std::function<std::int64_t(std::int64_t)> s_zone;
const bool s_reset = engine::StaticReset::Register([] {
    s_now = nullptr;
    s_zone = nullptr;
});
} // namespace

std::int64_t WallClock::UtcNowTicks() {
    if (s_now) return s_now();
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds since 1970 divided by 100 are ticks, so one second adds 10000000.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::int64_t WallClock::UtcOffsetSeconds(std::int64_t utcTicks) {
    if (s_zone) return s_zone(utcTicks);
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    // A failed conversion yields offset 0, which makes local time equal UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::int64_t WallClock::LocalNowTicks() {
    // The clock is read once, so the offset belongs to the same instant it is added to.
    std::int64_t utc = UtcNowTicks();
    return utc + UtcOffsetSeconds(utc) * kTicksPerSecond;
}

void WallClock::SetNow(std::function<std::int64_t()> utcTicks) {
    s_now = std::move(utcTicks);
}
void WallClock::SetZone(std::function<std::int64_t(std::int64_t)> offsetSeconds) {
    s_zone = std::move(offsetSeconds);
}

} // namespace KWB
