#pragma once
// The service window's access code, kept as a setting "salt:" + lower-case hex SHA-256 of salt + code and
// compared in constant time. Five different wrong codes in a row lock the check for 60 seconds of real time.
// An empty or malformed setting refuses every code. No code or setting value is ever logged.
#include <string_view>

namespace KWB {

class ServiceAccessCode {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr float kLockSeconds = 60.f;

    /// Whether `code` matches `stored`; false for a malformed `stored`.
    static bool Matches(std::string_view stored, std::string_view code);
    /// Whether `stored` has the form "salt:" + 64 hex digits.
    static bool IsWellFormed(std::string_view stored);
    /// Matches, counting wrong codes; always false while locked. An empty code and the same wrong code
    /// again are not counted.
    static bool Check(std::string_view stored, std::string_view code);
    /// Whether the lock holds now.
    static bool IsLocked();
};

} // namespace KWB
