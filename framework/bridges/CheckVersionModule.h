#pragma once
// Android: at most once a day the app's store page is read for the store's current version; a newer one is
// remembered in the preferences, and each start then shows the update box, whose cancel quits the app two
// weeks after the newer version was first seen. The page is outside input: only a plain dotted version of
// 2 to 4 parts is taken from it.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KWB {

class CheckVersionModule {
public:
    static constexpr const char* dataLastCheckVersionPref = "dateVersLastCheck";
    static constexpr const char* firstRequereUpdatePref = "dateFirstRequereUpdate";
    static constexpr const char* requereUpdateVersionPref = "requereVersionUpdateStr";
    /// Largest store page read.
    static constexpr std::uint64_t kMaxPageBytes = 4u * 1024u * 1024u;

    /// The version text read from the store (raised unguarded, only when someone listens).
    static engine::Event<std::string> OnVersionChecked;

    /// Start-up hook (after the first scene): on Android, CheckVersion on the next frame.
    static void StaticAwake();
    /// Reads the store when a network is reachable and a day has passed since the last read; otherwise
    /// shows the update box at once when an update is known.
    static void CheckVersion();
    /// Whether a stored store version is above the installed one.
    static bool IsAvailableUpdateApp();

    /// The parts of a version text: 2 to 4 dot-separated parts of 1 to 9 digits, 20 characters at most.
    static std::optional<std::vector<std::uint32_t>> ParseVersion(std::string_view text);
    /// Whether `a` is below `b`, part by part; a missing part is below any present one. False when either is
    /// not a version.
    static bool IsBelow(std::string_view a, std::string_view b);
    /// The store page address for the app alias; empty while the store setting is not a usable address.
    static std::string StorePageUrl(std::string_view alias);

private:
    static engine::Routine StoreRead(std::string url);
    static void Compare(const std::string& storeVersion);
    static void ShowCheckResult();
};

} // namespace KWB
