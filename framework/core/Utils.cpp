/*
 * Implements the time stamps, speed factors and error reports, with thin wrappers over engine
 * calls. A stamp goes from the wall clock through PackLocalTime into a preference as decimal text;
 * HasTimePassed parses it, turns it into local ticks with UnpackToLocal and compares it with the
 * local clock. Both LogException overloads end in one exception entry in the engine log.
 */
#include "framework/core/Utils.h"

#include "engine/core/Log.h"
#include "engine/formats/Hash.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/WallClock.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace KWB {

namespace {
constexpr std::uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr std::int64_t kMaxTicks = 3155378975999999999LL; // 9999-12-31 23:59:59.9999999
} // namespace

bool Utils::isEditor() {
    return engine::Application::isEditor();
}

engine::RuntimePlatform Utils::GetTargetPlatform() {
    return engine::Application::platform();
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
    return engine::formats::Hash::Md5Hex(strToEncrypt);
}

std::int64_t Utils::PackLocalTime(std::int64_t utcTicks) {
    // The flag sets bit 63, so the result is negative as a signed number and the preference text
    // starts with a minus sign, which from_chars accepts.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & kTicksMask) | kLocalMask);
}

bool Utils::UnpackToLocal(std::int64_t packed, std::int64_t& localTicks) {
    const std::uint64_t bits = static_cast<std::uint64_t>(packed);
    // The mask drops the two top bits, so ticks cannot be negative and only the upper limit needs
    // a check.
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (bits & kLocalMask) {
        // A UTC instant: shown in the current zone.
        if (ticks > kMaxTicks) return false;
        std::int64_t local = ticks + WallClock::UtcOffsetSeconds(ticks) * WallClock::kTicksPerSecond;
        // The offset can push an instant near either end out of range: tick 0 with an offset of
        // -3600 seconds gives -36000000000 and is clamped to 0.
        localTicks = std::clamp<std::int64_t>(local, 0, kMaxTicks);
        return true;
    }
    // Unspecified or UTC kinds keep their ticks as they are.
    if (ticks > kMaxTicks) return false;
    localTicks = ticks;
    return true;
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
    engine::PlayerPrefs::SetString(prefKey, std::to_string(PackLocalTime(WallClock::UtcNowTicks())));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, TimeSpan(static_cast<std::int64_t>(days) * 864000000000LL), defVal);
}

bool Utils::HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal) {
    if (!engine::PlayerPrefs::HasKey(prefKey)) return defVal;
    std::string text = engine::PlayerPrefs::GetString(prefKey, "");
    if (text.empty()) return defVal;
    std::int64_t packed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // The number must fill the whole text: "12x" parses as 12 but leaves end before the x, so it
    // counts as unreadable.
    if (ec != std::errc() || end != text.data() + text.size()) return defVal;
    std::int64_t stored = 0;
    if (!UnpackToLocal(packed, stored)) return defVal;
    std::int64_t until = 0;
    // The overflow test comes first, since a very long delay could wrap the sum; a negative delay
    // may also take it below 0.
    if (__builtin_add_overflow(stored, delay.count(), &until) || until > kMaxTicks || until < 0)
        return defVal;
    return WallClock::LocalNowTicks() > until;
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    if (duration == 0) return 0;
    // From 2 to 5 with duration 1.5 this gives 3 / 1.5 = 2, a rate without direction.
    return std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(engine::Vector3 current, engine::Vector3 target, float duration) {
    if (duration == 0) return 0;
    engine::Vector3 d = target - current;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / duration;
}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
    CatchedException c(prefix, e);
    engine::Log::Write(engine::LogLevel::Exception, c.what(), c.stackTrace());
}

void Utils::LogException(std::exception_ptr e, std::string_view prefix) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, prefix);
        return;
    } catch (...) {
    }
    CatchedException c(prefix, "Exception", "unknown error");
    engine::Log::Write(engine::LogLevel::Exception, c.what(), c.stackTrace());
}

} // namespace KWB
