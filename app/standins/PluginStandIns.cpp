#include "app/standins/PluginStandIns.h"

#include "app/standins/StandInClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <mutex>

namespace app {

using engine::android::FakeJavaObject;
using engine::android::JavaBridge;
using engine::android::Value;
using Args = std::vector<Value>;

namespace {
// Shared handler for methods whose calls only have to be accepted: it ignores the arguments and
// returns an empty value.
Value none(const Args&) {
    return Value();
}

void registerPlayer() {
    auto activity = std::make_shared<FakeJavaObject>("android.app.Activity");
    auto player = std::make_shared<StandInClass>(JavaBridge::kPlayerClass);
    player->StaticField("currentActivity", Value(activity));
    JavaBridge::RegisterClass(player);

    auto version = std::make_shared<StandInClass>("android.os.Build$VERSION");
    // Both fields describe the same system, API level 33 and release "13", so they should change
    // together.
    version->StaticField("SDK_INT", Value(33)).StaticField("RELEASE", Value("13"));
    JavaBridge::RegisterClass(version);
}

void registerUtils() {
    auto utils = std::make_shared<StandInClass>("com.dovevuzedu.utility.Utils");
    // Density 320 over the base of 160 gives the factor 2, so 10 dp become 20 pixels. at() throws
    // when the argument is missing.
    utils->OnStatic("convertDpToPixel",
                    [](const Args& a) { return Value(a.at(0).as<float>() * 2.0f /* a 320 dpi screen */); });
    // The desktop has none of the maker's games installed.
    utils->OnStatic("filterInstalledApps", [](const Args&) { return Value(std::vector<std::int32_t>{}); });
    JavaBridge::RegisterClass(utils);
}

// Owned by the handlers that captured it, so the list lasts as long as they do. Entries are added
// but not removed.
struct NotificationState {
    std::mutex mutex;
    std::vector<std::string> scheduled;
};

void registerNotification() {
    auto state = std::make_shared<NotificationState>();
    auto n = std::make_shared<StandInClass>("com.dovevuzedu.notification.Notification");
    n->OnStatic("setNotifyChannelName", none);
    n->OnStatic("initNotificationToTime", [state](const Args& a) {
        std::lock_guard lock(state->mutex);
        // Reads the first and third arguments, with "" and 0 in place of missing ones. The title
        // "Hi" with time 5000 is stored as "Hi @5000".
        std::string title = a.size() > 0 ? a[0].as<std::string>() : "";
        std::int64_t when = a.size() > 2 ? a[2].as<std::int64_t>() : 0;
        state->scheduled.push_back(title + " @" + std::to_string(when));
        engine::Log::Info("Notification stand-in: scheduled \"" + title + "\"");
        return Value();
    });
    n->ReturnsStatic("getLastIntentContent", Value(""));
    n->OnStatic("getAllSavedNotificationsString", [state](const Args&) {
        std::lock_guard lock(state->mutex);
        // One line for each entry in the order of scheduling, each ended by a line break; empty
        // when nothing was scheduled.
        std::string all;
        for (auto& s : state->scheduled)
            all += s + "\n";
        return Value(all);
    });
    JavaBridge::RegisterClass(n);
}

void registerVibration() {
    auto v = std::make_shared<StandInClass>("com.dovevuzedu.nativevibration.Vibration");
    v->OnStatic("Vibrate", [](const Args& a) {
        engine::Log::Debug("Vibration stand-in: " + std::to_string(a.empty() ? 0 : a[0].as<std::int64_t>()) +
                           " ms");
        return Value();
    });
    JavaBridge::RegisterClass(v);
}

// Kept in memory only: a new object starts again with no data, version 0 and position -1.
struct PopularityState {
    std::mutex mutex;
    std::string data;
    int storedVersion = 0;
    int lastPosition = -1;
};

void registerPopularity() {
    auto cls = std::make_shared<StandInClass>("rid.azazudodud.ozuzuzuzuza.Vizevovu");
    cls->OnStatic("setSelectedLanguage", none);
    cls->OnConstruct([](const Args&) -> std::shared_ptr<engine::android::JavaObject> {
        // Made inside the constructor handler, so two objects do not see each other's data or
        // version.
        auto st = std::make_shared<PopularityState>();
        auto o = std::make_shared<FakeJavaObject>("rid.azazudodud.ozuzuzuzuza.Vizevovu");
        o->On("loadPopularityData", [st](const Args& a) {
            std::lock_guard lock(st->mutex);
            st->data = a.at(0).as<std::string>();
            return Value();
        });
        // Only this game is installed, so it is first in the list once data was loaded.
        o->On("setPriorityList", [st](const Args&) {
            std::lock_guard lock(st->mutex);
            // Empty data counts as not loaded and gives -10; otherwise the answer is position 0.
            return Value(st->data.empty() ? -10 : 0);
        });
        o->Returns("setInstalledApplication", Value(1));
        o->Returns("getInstalledList", Value(""));
        o->On("setPriorityPosition", [st](const Args&) {
            std::lock_guard lock(st->mutex);
            // The arguments are ignored, since 0 is the only position there is.
            // getLastPriorityPosition therefore answers -1 before the first call and 0 after it.
            st->lastPosition = 0;
            return Value(0);
        });
        o->On("getLastPriorityPosition", [st](const Args&) {
            std::lock_guard lock(st->mutex);
            return Value(st->lastPosition);
        });
        for (const char* m :
             {"cancelNotify", "callCheckAllApplications", "buildNotification", "setModeScheduleNotify",
              "setNotificationStyle", "setBrandName", "setNotificationText", "clearNotificationText"})
            o->On(m, none);
        o->On("getStoredDataVersion", [st](const Args&) {
            std::lock_guard lock(st->mutex);
            return Value(st->storedVersion);
        });
        o->On("setStoredDataVersion", [st](const Args& a) {
            std::lock_guard lock(st->mutex);
            st->storedVersion = a.at(0).as<std::int32_t>();
            return Value();
        });
        o->On("getPopularityDataPath", [](const Args&) {
            // Only the path is put together here; the file is neither created nor checked.
            return Value((engine::Paths::persistentDataPath() / "LocalPriorityGames.json").string());
        });
        return o;
    });
    JavaBridge::RegisterClass(cls);
}
} // namespace

void PluginStandIns::Register() {
    registerPlayer();
    registerUtils();
    registerNotification();
    registerVibration();
    registerPopularity();
}

} // namespace app
