/*
 * Sends static calls to the plugin class over the Java bridge and turns a filled-in Builder into
 * such calls. Both CallNative forms go through Call, which first looks at the shared valid_class
 * flag: once that is false, nothing reaches Java any more. The Builder's setters turn target times
 * from ticks into epoch milliseconds, which Build passes on.
 */
#include "framework/bridges/NativeNotifications.h"

#include "engine/android/JavaBridge.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "framework/core/Utils.h"
#include "framework/core/WallClock.h"

namespace KWB {

bool NativeNotifications::valid_class = true;

namespace {
// Registered during static initialisation; when the reset runs, it lifts the block left by an
// earlier failure.
const bool s_reset = engine::StaticReset::Register([] { NativeNotifications::valid_class = true; });

constexpr std::int64_t kTicksPerMs = 10000;

std::int8_t Byte(bool b) {
    return static_cast<std::int8_t>(b ? 1 : 0);
}
} // namespace

// Also reached from the template CallNative when the result does not convert to T, so one
// mismatched result type blocks the later calls too.
void NativeNotifications::Failed(const std::exception& e) {
    Utils::LogException(e, std::string("NativeNotifications: ") + kPluginClass + " class not found!\n");
    valid_class = false;
}

bool NativeNotifications::Call(const std::string& nameMethod, const Args& args, bool withResult,
                               engine::android::Value& result) {
    (void)s_reset;
    if (!valid_class) return false;
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        // Off Android, only a call that wants a result clears the flag; one without a result just
        // reports false.
        if (withResult) valid_class = false;
        return false;
    }
    try {
        auto cls = engine::android::JavaBridge::FindClass(kPluginClass);
        if (!cls) {
            valid_class = false;
            return false;
        }
        result = cls->CallStaticMethod(nameMethod, args);
        return true;
    } catch (const std::exception& e) {
        Failed(e);
        return false;
    }
}

bool NativeNotifications::CallNative(const std::string& nameMethod, const Args& args) {
    engine::android::Value ignored;
    return Call(nameMethod, args, false, ignored);
}

NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(std::int64_t delay) {
    return TargetTime(WallClock::UtcNowTicks() + delay * kTicksPerMs);
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(std::int64_t utcTicks) {
    // The division drops what is below a millisecond: 25,000 ticks after the epoch give 2. An
    // instant within the epoch's first millisecond gives 0, which Build takes as not set.
    targetTime = (utcTicks - WallClock::kUnixEpochTicks) / kTicksPerMs;
    return *this;
}

bool NativeNotifications::Builder::Build() const {
    if (targetTime == 0) {
        engine::Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return false;
    }
    // The channel name goes ahead of the notification it is meant for. Its result is not checked
    // here: if the call throws, the flag is cleared and the next call returns false.
    if (!channelName.empty()) CallNative("setNotifyChannelName", {channelName});
    // The values are positional, with the flags as a 0 or 1 byte and the style as 32 bits, so
    // order and types have to agree with the plugin's method.
    const bool made = CallNative("initNotificationToTime",
                                 {title, message, targetTime, repeatRate, intentInfo, Byte(sound),
                                  Byte(visibleIcon), url, static_cast<std::int32_t>(style), backgroundName});
    engine::Log::Debug("Build NativeNotification: " + title + " | " + message +
                       "\nTarget: " + std::to_string(targetTime) + " Repeat: " + std::to_string(repeatRate) +
                       "\nStyle: " + std::to_string(style) + " bg: " + backgroundName +
                       "\nIcon: " + (visibleIcon ? "True" : "False") + " Target URL: " + url);
    return made;
}

} // namespace KWB
