/*
 * Imitates an ad SDK with timers instead of ads. Register creates one shared Sdk and two Java
 * classes that work on it: the bridge, whose methods are built in makeBridge, and the static
 * settings. Calls from the game change the state under the Sdk's mutex and queue their answers
 * with a due time. A frame callback runs tick, which passes the due answers to the SDK thread and
 * waits for them. The mutex is not recursive, so methods that lock it must not be called while it
 * is held, and the game's callbacks run without it.
 */
#include "app/standins/CasBridgeStandIn.h"

#include "app/standins/StandInClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/JavaProxy.h"
#include "engine/android/JavaThread.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace app {

using engine::android::FakeJavaObject;
using engine::android::JavaBridge;
using engine::android::JavaException;
using engine::android::JavaProxy;
using engine::android::JavaThread;
using engine::android::Value;
using Args = std::vector<Value>;

namespace {
// The type numbers are also bit positions in the enabled flags: 1 << type gives 1, 2 and 4.
constexpr int kBanner = 0, kInterstitial = 1, kRewarded = 2;
constexpr const char* kNetwork = "StandIn";

// State of the SDK for one run; the SDK thread's work holds it weakly. Its answers fall due on the
// engine's unscaled game time, so a run plays the same however fast the machine steps it.
struct Sdk : std::enable_shared_from_this<Sdk> {
    // Set once in Register before the object is shared, and read without the lock afterwards.
    CasStandInOptions options;
    std::mutex mutex;
    // Holds the same facts as the `enabled` map, as bits. Whoever changes one has to change the
    // other.
    int enabledFlags = 0;
    double now = 0; ///< unscaled game time at the start of this frame
    // Time from which a type counts as ready. A type without an entry was never scheduled and is
    // not ready.
    std::map<int, double> readyAt;
    struct Due {
        double at;
        // Sequence number taken from `posted`. It keeps work with equal due times in the order it
        // was queued.
        std::uint64_t order;
        std::function<void()> work;
    };
    std::vector<Due> due;
    std::uint64_t posted = 0;
    std::map<int, bool> enabled;
    int bannerW = 320, bannerH = 50, bannerPos = 6;
    bool bannerVisible = false;
    std::vector<std::shared_ptr<JavaProxy>> listeners;
    std::unique_ptr<JavaThread> thread = std::make_unique<JavaThread>("CAS stand-in");

    // Settings class values.
    std::map<std::string, Value> settings;

    // Needs three things: a scheduled time, an enabled type and a clock that has reached the time.
    // Disabling a type leaves its time in place but makes this false.
    bool isReady(int type) {
        std::lock_guard lock(mutex);
        auto it = readyAt.find(type);
        return it != readyAt.end() && enabled[type] && now >= it->second;
    }

    // Work for the SDK thread once `delayMs` of game time have passed.
    void later(int delayMs, std::function<void()> work) {
        // Counts from the start of the current frame, not from the moment of the call. Even a
        // delay of 0 waits for the next tick, because tick is the only place that takes work out.
        std::lock_guard lock(mutex);
        due.push_back({now + delayMs / 1000.0, posted++, std::move(work)});
    }

    // Once a frame on the main thread: the work that fell due runs on the SDK thread, in the order it fell
    // due, before the frame goes on, so its calls reach the game in the same frame on every machine.
    void tick() {
        std::vector<Due> run;
        {
            std::lock_guard lock(mutex);
            now = engine::Time::unscaledTimeAsDouble();
            // Work still in the future moves to the front and stays. Everything from `split` on is
            // due, and is moved out before the leftover entries are erased.
            auto split =
                std::stable_partition(due.begin(), due.end(), [&](const Due& d) { return d.at > now; });
            run.assign(std::make_move_iterator(split), std::make_move_iterator(due.end()));
            due.erase(split, due.end());
        }
        if (run.empty()) return;
        // Several items can fall due in one long frame, so they are sorted by time first. A
        // rewarded ad's onComplete and onClosed share one due time, and the sequence number keeps
        // onComplete first.
        std::sort(run.begin(), run.end(),
                  [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
        for (auto& d : run)
            thread->Post(std::move(d.work));
        // Waits with the mutex released. The posted work locks it itself, so holding it here would
        // leave both threads waiting for each other. Work queued meanwhile goes into `due` for a
        // later tick.
        thread->Drain();
    }

    // Locks through isReady, so the caller must not hold the mutex. A ready type has state 0 and
    // ready 1, any other the reverse.
    std::string statusJson(int type) {
        bool ready = isReady(type);
        nlohmann::json rec = {{"type", type},           {"name", kNetwork}, {"state", ready ? 0 : 1},
                              {"ready", ready ? 1 : 0}, {"error", ""},      {"version", "0.1-standin"}};
        return rec.dump();
    }

    // Posts a status change for `type` to the listeners when the type becomes ready.
    void scheduleReady(int type, int delayMs) {
        {
            std::lock_guard lock(mutex);
            // Replaces an earlier time, so a type that was ready stops being so at once.
            readyAt[type] = now + delayMs / 1000.0;
        }
        // The work is stored inside this object, so a strong pointer in it would form a cycle and
        // keep the Sdk alive.
        std::weak_ptr<Sdk> weak = shared_from_this();
        later(delayMs, [weak, type] {
            auto self = weak.lock();
            if (!self) return;
            std::vector<std::shared_ptr<JavaProxy>> copy;
            {
                std::lock_guard lock(self->mutex);
                // The listeners are copied and called without the lock, because a listener may
                // call the bridge or remove itself.
                copy = self->listeners;
            }
            // Built when the work runs, not when it was queued, so a type disabled in the meantime
            // is reported as not ready.
            std::string json = self->statusJson(type);
            for (auto& l : copy)
                l->InvokeWith("onAdStatusChanged", json);
        });
    }

    void post(std::shared_ptr<JavaProxy> cb, std::string method, Args args, int delayMs) {
        // A show without a callback still runs its course, only silently.
        if (!cb) return;
        std::weak_ptr<Sdk> weak = shared_from_this();
        later(delayMs, [weak, cb = std::move(cb), method = std::move(method), args = std::move(args)] {
            // Drops the answer when the Sdk has gone before it fell due.
            if (weak.lock()) cb->Invoke(method, args);
        });
    }

    // A banner only becomes visible and gets no callback. With the default delays, a rewarded ad
    // shown at 10.0 s answers onShown at 10.1 and onComplete, then onClosed, at 11.2, and is ready
    // again at 12.7. A second show before that gets onShowFailed.
    void show(int type, std::shared_ptr<JavaProxy> cb) {
        if (type == kBanner) {
            std::lock_guard lock(mutex);
            bannerVisible = true;
            return;
        }
        if (!isReady(type)) {
            post(cb, "onShowFailed", {Value("No Fill")}, options.shownMs);
            return;
        }
        post(cb, "onShown", {Value(nullptr)}, options.shownMs);
        if (type == kRewarded) post(cb, "onComplete", {}, options.closeMs);
        post(cb, "onClosed", {}, options.closeMs);
        scheduleReady(type, options.closeMs + options.readyDelayMs);
    }
};

int intArg(const Args& a, std::size_t i) {
    // Throws a Java-style exception, so a missing argument looks to the caller like a failed Java
    // call.
    if (i >= a.size()) throw JavaException("java.lang.IllegalArgumentException: missing argument");
    return a[i].as<std::int32_t>();
}

std::shared_ptr<FakeJavaObject> enumValue(const std::string& cls, int ordinal) {
    auto e = std::make_shared<FakeJavaObject>(cls);
    e->Returns("ordinal", Value(ordinal));
    return e;
}

// Every bridge works on the Sdk it is given, so a second one replaces the flags and restarts the
// delays of its enabled types. Of the six arguments only the third is read.
std::shared_ptr<FakeJavaObject> makeBridge(const std::shared_ptr<Sdk>& sdk, const Args& args) {
    if (args.size() != 6)
        throw JavaException("java.lang.NoSuchMethodError: CASBridge.<init> takes 6 arguments");
    sdk->enabledFlags = args[2].as<std::int32_t>();
    for (int type : {kBanner, kInterstitial, kRewarded}) {
        // Flags of 5 enable types 0 and 2, the banner and the rewarded ad, and leave the
        // interstitial off.
        sdk->enabled[type] = (sdk->enabledFlags & (1 << type)) != 0;
        if (sdk->enabled[type]) sdk->scheduleReady(type, sdk->options.readyDelayMs);
    }
    engine::Log::Info("CAS stand-in: bridge made for ad types " + std::to_string(sdk->enabledFlags));

    auto obj = std::make_shared<FakeJavaObject>("com.cleversolutions.ads.platforms.CASBridge");
    auto& o = *obj;
    o.On("show", [sdk](const Args& a) {
        sdk->show(intArg(a, 0), a.size() > 1 ? a[1].as<std::shared_ptr<JavaProxy>>() : nullptr);
        return Value();
    });
    o.On("hideBanner", [sdk](const Args&) {
        std::lock_guard lock(sdk->mutex);
        sdk->bannerVisible = false;
        return Value();
    });
    o.On("isAdReady", [sdk](const Args& a) { return Value(sdk->isReady(intArg(a, 0))); });
    o.On("isEnabled", [sdk](const Args& a) {
        std::lock_guard lock(sdk->mutex);
        return Value(sdk->enabled[intArg(a, 0)]);
    });
    o.On("enableAd", [sdk](const Args& a) {
        int type = intArg(a, 0);
        bool on = a.at(1).as<bool>();
        bool wasOn;
        {
            // The lock ends with this block because scheduleReady takes it again. For the flags,
            // turning type 1 off in 7 gives 7 & ~2 = 5.
            std::lock_guard lock(sdk->mutex);
            wasOn = sdk->enabled[type];
            sdk->enabled[type] = on;
            sdk->enabledFlags = on ? sdk->enabledFlags | (1 << type) : sdk->enabledFlags & ~(1 << type);
        }
        // Only a change from off to on starts the delay. Enabling a type that is already on keeps
        // its ready time.
        if (on && !wasOn) sdk->scheduleReady(type, sdk->options.readyDelayMs);
        return Value();
    });
    o.On("getLastActiveMediation", [](const Args&) { return Value(kNetwork); });
    o.On("getMediationStatus",
         [sdk](const Args& a) { return Value("{\"infos\":[" + sdk->statusJson(intArg(a, 0)) + "]}"); });
    o.On("getMediationOrder",
         [](const Args&) { return Value(std::string("{\"infos\":[{\"name\":\"") + kNetwork + "\"}]}"); });
    o.On("getEnabledAdTypes", [sdk](const Args&) {
        std::lock_guard lock(sdk->mutex);
        return Value(sdk->enabledFlags);
    });
    o.On("setBannerSize", [sdk](const Args& a) {
        std::lock_guard lock(sdk->mutex);
        sdk->bannerW = intArg(a, 0);
        sdk->bannerH = intArg(a, 1);
        return Value();
    });
    o.On("getBannerHeight", [sdk](const Args&) {
        std::lock_guard lock(sdk->mutex);
        return Value(sdk->bannerH);
    });
    o.On("getBannerWidth", [sdk](const Args&) {
        std::lock_guard lock(sdk->mutex);
        return Value(sdk->bannerW);
    });
    o.On("setBannerPositionId", [sdk](const Args& a) {
        std::lock_guard lock(sdk->mutex);
        sdk->bannerPos = intArg(a, 0);
        return Value();
    });
    o.On("getBannerPositionId", [sdk](const Args&) {
        std::lock_guard lock(sdk->mutex);
        return Value(sdk->bannerPos);
    });
    o.On("refreshBannerView", [sdk](const Args& a) {
        std::lock_guard lock(sdk->mutex);
        sdk->bannerPos = intArg(a, 0);
        sdk->bannerW = intArg(a, 1);
        sdk->bannerH = intArg(a, 2);
        return Value();
    });
    o.On("addStatusChangedListener", [sdk](const Args& a) {
        auto l = a.at(0).as<std::shared_ptr<JavaProxy>>();
        std::lock_guard lock(sdk->mutex);
        // Listeners are compared by pointer. A null or an already added one is ignored, so no
        // listener hears a change twice.
        if (l && std::find(sdk->listeners.begin(), sdk->listeners.end(), l) == sdk->listeners.end())
            sdk->listeners.push_back(l);
        return Value();
    });
    o.On("removeStatusChangedListener", [sdk](const Args& a) {
        auto l = a.at(0).as<std::shared_ptr<JavaProxy>>();
        std::lock_guard lock(sdk->mutex);
        std::erase(sdk->listeners, l);
        return Value();
    });
    o.On("toggleIgnoreModeFor", [](const Args&) { return Value(); });
    return obj;
}
} // namespace

// Ownership decides the shape of this method. The strong pointer sits in the settings class's drop
// callback, while the class handlers and the frame callback hold weak ones and do nothing, or
// answer a default, once the Sdk is gone.
void CasBridgeStandIn::Register(const CasStandInOptions& options) {
    auto sdk = std::make_shared<Sdk>();
    sdk->options = options;
    // Dropping the bridge class stops the SDK thread and lets go of the program's proxies.
    std::weak_ptr<Sdk> weak = sdk;
    auto bridge = std::make_shared<StandInClass>("com.cleversolutions.ads.platforms.CASBridge", [weak] {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            s->listeners.clear();
        }
    });
    bridge->OnConstruct([weak](const Args& args) -> std::shared_ptr<engine::android::JavaObject> {
        auto s = weak.lock();
        // A bridge cannot be made without the Sdk, so construction fails with a Java exception
        // instead of giving an object without state.
        if (!s) throw JavaException("java.lang.IllegalStateException: SDK stopped");
        return makeBridge(s, args);
    });

    auto settings = std::make_shared<StandInClass>("com.cleversolutions.ads.platforms.CASBridgeSettings",
                                                   [sdk]() mutable {
                                                       {
                                                           // The inner block releases the mutex before the
                                                           // reset. If this is the last strong pointer, the
                                                           // reset destroys the mutex, and the guard would then
                                                           // unlock a dead object.
                                                           std::lock_guard lock(sdk->mutex);
                                                           sdk->listeners.clear();
                                                       }
                                                       sdk.reset();
                                                   });
    auto setter = [weak](const std::string& key) {
        return [weak, key](const Args& a) {
            if (auto s = weak.lock()) {
                std::lock_guard lock(s->mutex);
                // A call without an argument stores a null value under the key.
                s->settings[key] = a.empty() ? Value() : a[0];
            }
            return Value();
        };
    };
    // Answers the default both for a key that was never set and after the Sdk has gone.
    auto getter = [weak](const std::string& key, Value def) {
        return [weak, key, def](const Args&) {
            auto s = weak.lock();
            if (!s) return def;
            std::lock_guard lock(s->mutex);
            auto it = s->settings.find(key);
            return it == s->settings.end() ? def : it->second;
        };
    };
    for (const char* flag : {"Consent", "NativeDebug", "MutedAdSounds", "TaggedForChildren"}) {
        settings->OnStatic(std::string("set") + flag, setter(flag));
        settings->OnStatic(std::string("get") + flag, getter(flag, Value(false)));
    }
    settings->OnStatic("setAnalyticsCollectionEnabled", setter("AnalyticsCollectionEnabled"));
    settings->OnStatic("setRefreshBannerDelay", setter("RefreshBannerDelay"));
    for (const char* e : {"ContentRating", "LoadingMode"}) {
        settings->OnStatic(std::string("set") + e, setter(e));
        // The setter stores the plain ordinal, and this wraps it in a new enum object. An unset
        // value gives ordinal 0.
        settings->OnStatic(std::string("get") + e, [weak, key = std::string(e)](const Args&) {
            int ordinal = 0;
            if (auto s = weak.lock()) {
                std::lock_guard lock(s->mutex);
                auto it = s->settings.find(key);
                if (it != s->settings.end()) ordinal = it->second.as<std::int32_t>();
            }
            return Value(enumValue("com.cleversolutions.ads." + key, ordinal));
        });
    }
    // The SDK object lives while either class is registered; the settings class holds the strong share.
    JavaBridge::RegisterClass(bridge);
    JavaBridge::RegisterClass(settings);
    // Ties the Sdk's clock to the engine's frames. Without this callback `now` would stay at 0 and
    // no queued answer would be given.
    engine::Engine::AddFrameCallback(engine::FrameStage::Input, [weak] {
        if (auto s = weak.lock()) s->tick();
    });
}

} // namespace app
