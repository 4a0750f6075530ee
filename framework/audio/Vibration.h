#pragma once
// Short vibrations through the maker's Java plugin, on Android only, with the player's on/off choice saved
// as "vibroEnabled". A missing plugin turns vibration off for the rest of the run; nothing reaches the
// caller.
#include "engine/android/Value.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KWB {

class Vibration {
public:
    static constexpr const char* pref_key = "vibroEnabled";
    static constexpr const char* plugin_class = "com.dovevuzedu.nativevibration.Vibration";

    static void Vibrate(std::int64_t milliseconds);
    static void SetEnabled(bool enabled, bool save_settings = false);
    static bool IsEnabled();
    static bool IsAllowPlatform(engine::RuntimePlatform platform);
    static void CallNative(const std::string& nameMethod, const std::vector<engine::android::Value>& args);
    static engine::Event<bool>& OnVibroEnabled();

    /// 1 on, 0 off, -1 not read yet, -5 plugin missing.
    static int valid_state();
};

} // namespace KWB
