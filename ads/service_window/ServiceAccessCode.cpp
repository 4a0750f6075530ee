/*
 * Checks a typed code against a salted digest and limits repeated wrong tries. Check is the
 * stateful way in: it looks at the lock first, then asks Matches, and counts a failure last.
 * Matches and IsWellFormed keep no state. The counter, the last wrong digest and the lock time sit
 * in one State shared by all callers.
 */
#include "ads/service_window/ServiceAccessCode.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/formats/Hash.h"

#include <cctype>
#include <string>

namespace KWB {

namespace {
struct State {
    int failures = 0;
    std::string lastWrongDigest; // digest of the last wrong code, so a repeat is not counted
    double lockedUntil = -1;
};
State s_state;
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });

bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differences are collected without an early exit, so the time taken does not show where the
    // first mismatch lies.
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

bool ServiceAccessCode::IsWellFormed(std::string_view stored) {
    // The first colon ends the salt, so a salt cannot contain one.
    const auto colon = stored.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view hex = stored.substr(colon + 1);
    if (hex.size() != 64) return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool ServiceAccessCode::Matches(std::string_view stored, std::string_view code) {
    if (!IsWellFormed(stored)) return false;
    const auto colon = stored.find(':');
    const std::string salt(stored.substr(0, colon));
    const std::string digest = engine::formats::Hash::Sha256Hex(salt + std::string(code));
    return ConstantTimeEqual(digest, Lower(stored.substr(colon + 1)));
}

bool ServiceAccessCode::IsLocked() {
    (void)s_reset;
    return s_state.lockedUntil >= 0 && engine::Time::realtimeAsDouble() < s_state.lockedUntil;
}

bool ServiceAccessCode::Check(std::string_view stored, std::string_view code) {
    if (IsLocked()) return false;
    // A lock time still set at this point has run out, so counting starts afresh.
    if (s_state.lockedUntil >= 0) {
        s_state.lockedUntil = -1;
        s_state.failures = 0;
    }
    if (Matches(stored, code)) {
        s_state.failures = 0;
        s_state.lastWrongDigest.clear();
        return true;
    }
    if (code.empty()) return false;
    const std::string digest = engine::formats::Hash::Sha256Hex(code);
    // Only the latest wrong code is remembered: A, A, B counts two failures, but A, B, A counts
    // three.
    if (digest == s_state.lastWrongDigest) return false;
    s_state.lastWrongDigest = digest;
    if (++s_state.failures >= kMaxFailures) {
        s_state.lockedUntil = engine::Time::realtimeAsDouble() + kLockSeconds;
        s_state.failures = 0;
        s_state.lastWrongDigest.clear();
        engine::Log::Warning("HiddenInformation: access locked for 60 seconds after 5 wrong codes");
    }
    return false;
}

} // namespace KWB
