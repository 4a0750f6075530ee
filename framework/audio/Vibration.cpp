/*
 * Sends vibration calls to a Java class when the saved choice and the platform allow it. One
 * shared state holds the choice, the class once found and the change event; the choice is read on
 * first use. A failure sets the state to -5, which later calls to SetEnabled leave in place.
 */
#include "framework/audio/Vibration.h"

#include "engine/android/JavaBridge.h"
#include "engine/android/JavaClass.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

namespace KWB {

namespace {
struct State {
    int valid_state = -1;
    std::shared_ptr<engine::android::JavaClass> native_android_class;
    engine::Event<bool> onVibroEnabled;
};
State s_state;
// Restores the unread state and drops the class and the listeners whenever the engine resets its
// statics.
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });

void ReadSaved() {
    // Reads only while the state is -1, with on as the default. If SetEnabled ran first, its
    // choice stands and the saved one is not read.
    if (s_state.valid_state == -1) s_state.valid_state = engine::PlayerPrefs::GetInt(Vibration::pref_key, 1);
}
} // namespace

int Vibration::valid_state() {
    return s_state.valid_state;
}

engine::Event<bool>& Vibration::OnVibroEnabled() {
    return s_state.onVibroEnabled;
}

bool Vibration::IsAllowPlatform(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::Android;
}

bool Vibration::IsEnabled() {
    ReadSaved();
    return s_state.valid_state == 1;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    CallNative("Vibrate", {engine::android::Value(milliseconds)});
}

void Vibration::CallNative(const std::string& nameMethod, const std::vector<engine::android::Value>& args) {
    ReadSaved();
    if (s_state.valid_state != 1 || !IsAllowPlatform(engine::Application::platform())) return;
    try {
        // A missing class throws here and is reported once below.
        if (!s_state.native_android_class)
            s_state.native_android_class = engine::android::JavaBridge::RequireClass(plugin_class);
        if (!s_state.native_android_class) {
            s_state.valid_state = -5;
            return;
        }
        // An exception from the call itself also ends up in the handler below and turns vibration
        // off, just as a missing class does.
        s_state.native_android_class->CallStaticMethod(nameMethod, args);
    } catch (const std::exception& e) {
        Utils::LogException(e, std::string("Vibration: ") + plugin_class + " class not found!\n");
        s_state.valid_state = -5;
    }
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        engine::PlayerPrefs::SetInt(pref_key, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // The choice is saved above even after a failure, so it applies again once the state is reset.
    if (s_state.valid_state != -5) s_state.valid_state = enabled ? 1 : 0;
    // Listeners get the requested value, and their exceptions are logged rather than passed to the
    // caller.
    if (!s_state.onVibroEnabled.empty()) {
        try {
            s_state.onVibroEnabled.Raise(enabled);
        } catch (const std::exception& e) {
            Utils::LogException(e, "Vibration");
        } catch (...) {
            Utils::LogException(std::current_exception(), "Vibration");
        }
    }
}

} // namespace KWB
