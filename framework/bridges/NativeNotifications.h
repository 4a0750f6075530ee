#pragma once
// Local notifications through the maker's notification plugin (com.dovevuzedu.notification.Notification) over
// the Java bridge, Android only. A missing plugin class or a failing call turns the bridge off for the run.
#include "engine/android/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KWB {

class NativeNotifications {
public:
    static constexpr const char* kPluginClass = "com.dovevuzedu.notification.Notification";
    using Args = std::vector<engine::android::Value>;

    /// A notification to schedule; setters chain.
    class Builder {
    public:
        Builder() = default;
        Builder(std::string title_, std::string message_)
            : title(std::move(title_)), message(std::move(message_)) {}

        /// Target: now (UTC epoch milliseconds) plus `delay` milliseconds.
        Builder& DelayMillis(std::int64_t delay);
        Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
        /// Target: a UTC instant in ticks of 100 ns since 0001-01-01 (whole milliseconds kept).
        Builder& TargetTime(std::int64_t utcTicks);
        Builder& OpenIntent(std::string info) {
            intentInfo = std::move(info);
            return *this;
        }
        Builder& StyleType(int type) {
            style = type;
            return *this;
        }
        Builder& Background(std::string resName) {
            backgroundName = std::move(resName);
            return *this;
        }
        /// Hands the notification to the plugin; false when refused (no target time) or not made.
        bool Build() const;

        std::string title;
        std::string message;
        std::int64_t targetTime = 0; ///< epoch milliseconds (UTC); 0: not set
        std::int64_t repeatRate = 0; ///< 0: a single notification
        std::string intentInfo;
        bool sound = true;
        bool visibleIcon = true;
        std::string url;
        int style = 0;
        std::string backgroundName;
        std::string channelName;
    };

    /// True until the plugin class is missing or a call fails.
    static bool valid_class;

    /// A static call without result; false when it was not made or failed.
    static bool CallNative(const std::string& nameMethod, const Args& args = {});
    /// A static call with a result; T's default when the call cannot be made.
    template <class T> static T CallNative(const std::string& nameMethod, const Args& args = {}) {
        engine::android::Value v;
        if (!Call(nameMethod, args, true, v)) return T{};
        try {
            return v.as<T>();
        } catch (const std::exception& e) {
            Failed(e);
            return T{};
        }
    }
    /// The intent info of the notification that opened the app, or empty.
    static std::string GetLaunchIntent() { return CallNative<std::string>("getLastIntentContent"); }

private:
    static bool Call(const std::string& nameMethod, const Args& args, bool withResult,
                     engine::android::Value& result);
    static void Failed(const std::exception& e);
};

} // namespace KWB
