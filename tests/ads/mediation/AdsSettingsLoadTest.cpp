// The advertising order against a local server: cache freshness, reachability, fallback and retry.
#include "tests/support/LocalServer.h"

#include "ads/mediation/AdsSettings.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/Utils.h"
#include "framework/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using KWB::Utils;
using KWB::WallClock;
using KWB::ADS::AdsSettings;
using Data = KWB::ADS::Core::AdsSettingsData;

// UseServer writes this text into services.json and the request handler hashes with it too, so a
// request is accepted only if the loader signs with the same text.
constexpr const char* kSigning = "TestSignText1";
// The label makes the first identifier "Dummy_srv", which tells this order from the cached one
// ("Dummy_cached") and from the asset ("Dummy").
constexpr const char* kOrder =
    R"({"providers":[{"net":"Dummy","label":"srv","settings":"","lvl":0,"load_mode":1}],)"
    R"("Banner":[0],"Interstitial":[0],"Rewarded":[0]})";

class AdsSettingsLoadTest : public engine::testing::EngineFixture {
protected:
    enum class Mode { Order, Empty, Malformed, NoProviders, Error500, Slow };
    testing_net::LocalServer server;
    // The handler runs on a thread of the HTTP server while the test sets and reads these between
    // frames, hence the atomics.
    std::atomic<Mode> mode{Mode::Order};
    std::atomic<int> requests{0};
    std::atomic<int> forbidden{0};
    // Wall time in ticks. No test moves it, so the age of a stamp comes only from what WriteCache
    // subtracts.
    std::int64_t now = 638409168000000000LL;
    // One entry per callback, so the size counts deliveries. Keeping the pointers lets a test
    // check that the delivered record is the very object settings() returns.
    std::vector<std::shared_ptr<Data>> completed;

    void SetUp() override {
        EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android);
        RestartWith(sourceAssets());
        WallClock::SetNow([this] { return now; });
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        server.server().Get("/Scr/cas.php", [this](const httplib::Request& q, httplib::Response& r) {
            // Counted before the signature check, so a refused request shows up here as well as in
            // `forbidden`.
            ++requests;
            // The expected signature is the MD5 of bundle, platform and signing text joined
            // without separators, in that order.
            const std::string hash =
                Utils::Md5Sum(q.get_param_value("bundle") + q.get_param_value("platform") + kSigning);
            if (q.get_param_value("hash") != hash || q.get_param_value("platform") != "0") {
                ++forbidden;
                r.status = 403;
                return;
            }
            switch (mode.load()) {
            case Mode::Order:
                // The padding is there to be trimmed: the cache file is later compared with the
                // bare kOrder.
                r.set_content(std::string("  ") + kOrder + "\n", "application/json");
                break;
            case Mode::Empty:
                // Whitespace only: the body has bytes, but nothing is left of it after trimming.
                r.set_content(" \n", "text/plain");
                break;
            case Mode::Malformed:
                r.set_content("{\"providers\":[", "application/json");
                break;
            case Mode::NoProviders:
                // Valid JSON without providers. The two fields it does carry are markers: if
                // either turns up in a delivered record, the failed read has leaked into it.
                r.set_content(R"({"debugMode":true,"admob_app_id":"from-a-failed-read"})",
                              "application/json");
                break;
            case Mode::Error500:
                r.status = 500;
                r.set_content("boom", "text/plain");
                break;
            case Mode::Slow:
                server.SleepUnlessStopping(std::chrono::milliseconds(600));
                r.set_content(kOrder, "application/json");
                break;
            }
        });
        UseServer(server.url(""));
    }
    void TearDown() override {
        // The clock lambda holds the fixture's address, so it must go before the fixture does.
        WallClock::SetNow(nullptr);
        engine::Reachability::ClearOverride();
        EngineFixture::TearDown();
    }
    void UseServer(const std::string& url) {
        std::filesystem::create_directories(engine::Paths::persistentDataPath());
        std::ofstream(engine::Paths::persistentDataPath() / "services.json") << nlohmann::json{
            {"promo_server_url", url},
            {"allow_http", true},
            {"ads_order_signing", kSigning}}.dump();
        KWB::KWBServiceSettings::Reload();
    }
    // The callback may run inside this call, as with a fresh cache, or in a later frame, and a
    // successful retry runs it a second time.
    void Load() {
        AdsSettings::Load([this](std::shared_ptr<Data> d) { completed.push_back(std::move(d)); });
    }
    // Frames until `done` holds or a few seconds of real time have passed.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is real time because the reply comes from another thread, whatever the game's
        // time scale. The condition is tested first, so one that already holds costs no frame.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Writes the cache and a stamp `age` seconds old. The stamp is taken from the current clock,
    // so the clock is set back for that one call and then restored. With 7200 the stamp lies two
    // hours before `now`.
    void WriteCache(const std::string& text, std::int64_t age) {
        std::ofstream(AdsSettings::CachePath()) << text;
        const std::int64_t then = now - age * WallClock::kTicksPerSecond;
        WallClock::SetNow([then] { return then; });
        Utils::SetCurrentTimeToPref(AdsSettings::time_stamp_remote_update_prefs);
        WallClock::SetNow([this] { return now; });
    }
    // Gives an empty string for a null record or one without entries, so a bad delivery fails the
    // comparison instead of crashing the test.
    static std::string FirstId(const std::shared_ptr<Data>& d) {
        return d && d->HasEntries() ? (*d->providers)[0].identifier() : "";
    }
};

TEST_F(AdsSettingsLoadTest, FreshCacheIsUsedWithoutARequest) {
    WriteCache(R"({"providers":[{"net":"Dummy","label":"cached"}],"Banner":[0]})", 600);
    Load();
    // No frame has run yet: a fresh cache is delivered within Load itself.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(FirstId(completed[0]), "Dummy_cached");
    EXPECT_EQ(AdsSettings::settings(), completed[0]);
    Step(10);
    EXPECT_EQ(requests, 0);
}

TEST_F(AdsSettingsLoadTest, StaleCacheWaitsForTheNetworkThenFallsBackOnce) {
    WriteCache(R"({"providers":[{"net":"Dummy","label":"cached"}],"Banner":[0]})", 7200);
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    mode = Mode::Error500;
    Load();
    // Being offline is not treated as a failure: the load neither falls back to the stale cache
    // nor gives up, it waits.
    Step(120);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(completed.empty());
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(FirstId(completed[0]), "Dummy_cached");
    EXPECT_TRUE(logged("AdsRemoteSettings load failed with error: HTTP/1.1 500 |Core:500"));
    // A frame is 1/64 s, so at scale 100 the 256 frames make 400 s. A retry like the one after an
    // asset fallback would show up in that time, but a cached order ends the load.
    engine::Time::timeScale(100);
    Step(64 * 4); // well past 300 s of game time
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(completed.size(), 1u);
}

// Without a cache the caller is served twice: the asset right after the failure, then the server's
// order once the retry succeeds.
TEST_F(AdsSettingsLoadTest, NoCacheGivesTheAssetThenTheRetriedOrder) {
    AdsSettings::settings()->debugMode = true;
    mode = Mode::Error500;
    Load();
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(FirstId(completed[0]), "Dummy"); // the local asset
    EXPECT_EQ(requests, 1);
    mode = Mode::Order;
    engine::Time::timeScale(100);
    Step(64 * 2); // 200 s: not yet
    EXPECT_EQ(requests, 1);
    // Still at scale 100, each frame adds about 1.6 s, so the rest of the wait passes in a few
    // dozen frames.
    ASSERT_TRUE(StepUntil([&] { return completed.size() == 2; }));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(FirstId(completed[1]), "Dummy_srv");
    EXPECT_TRUE(logged("AdsRemoteSettings loaded new version"));
    // The cache is read one frame after the delivery, so the file need not be complete when the
    // callback runs.
    Step();
    std::ifstream cache(AdsSettings::CachePath());
    std::string text((std::istreambuf_iterator<char>(cache)), {});
    EXPECT_EQ(text, kOrder); // trimmed
    // The wall clock stands still, so a stamp renewed by this load has no age at all and the next
    // load would count the cache as fresh.
    EXPECT_FALSE(
        Utils::HasTimePassed(AdsSettings::time_stamp_remote_update_prefs, std::chrono::hours(1), true));
    EXPECT_EQ(forbidden, 0);
}

TEST_F(AdsSettingsLoadTest, BadRepliesFallBackToTheAsset) {
    const std::pair<Mode, const char*> cases[] = {
        {Mode::Empty, "AdsRemoteSettings downloaded empty data"},
        {Mode::Malformed, "malformed JSON in the order"},
        {Mode::NoProviders, ""},
        {Mode::Error500, "|Core:500"},
    };
    // Each round starts over: the restart is followed by setting reachability and services.json
    // again, and `completed` is the fixture's own, so it is cleared by hand.
    for (auto [m, line] : cases) {
        RestartWith(sourceAssets());
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        UseServer(server.url(""));
        completed.clear();
        mode = m;
        Load();
        ASSERT_TRUE(StepUntil([&] { return !completed.empty(); })) << line;
        EXPECT_EQ(FirstId(completed[0]), "Dummy") << line;
        EXPECT_FALSE(completed[0]->debugMode) << line; // nothing of a failed read leaks in
        EXPECT_TRUE(logged(line)) << line;
        // A failed reply must not be stored, or the next load could take it for a fresh cache.
        EXPECT_FALSE(std::filesystem::exists(AdsSettings::CachePath())) << line;
    }
}

// The reply parses but has no providers, so the loader has already seen its admob_app_id when it
// turns to the cache. That value must not survive into the cached record.
TEST_F(AdsSettingsLoadTest, CacheFallbackStartsFromAFreshRecord) {
    WriteCache(R"({"providers":[{"net":"Dummy","label":"cached"}],"Banner":[0]})", 7200);
    mode = Mode::NoProviders;
    Load();
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(FirstId(completed[0]), "Dummy_cached");
    EXPECT_EQ(completed[0]->admob_app_id, ""); // nothing of the unreadable answer
}

TEST_F(AdsSettingsLoadTest, OtherPlatformsUseTheAssetAsItIs) {
    setPlatform(engine::RuntimePlatform::LinuxPlayer);
    RestartWith(sourceAssets());
    UseServer(server.url(""));
    // Completes within the call, and with the settings object itself rather than a copy.
    Load();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], AdsSettings::settings());
    EXPECT_EQ(FirstId(completed[0]), "Dummy");
    Step(10);
    EXPECT_EQ(requests, 0);
}

TEST_F(AdsSettingsLoadTest, SlowServerKeepsTheGameRunning) {
    mode = Mode::Slow;
    Load();
    // Five frames without pauses end long before the server's 600 ms. A load that blocked the
    // frame would already have delivered by now.
    Step(5);
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(FirstId(completed[0]), "Dummy_srv");
}

TEST_F(AdsSettingsLoadTest, NoServerOrNoSigningMeansNoRequest) {
    // Three incomplete setups: nothing at all, no signing text, and a plain HTTP address without
    // allow_http. Each leads to the same skip message and a single delivery of the asset.
    for (const nlohmann::json& services :
         {nlohmann::json::object(),
          nlohmann::json{{"promo_server_url", server.url("")}, {"allow_http", true}},
          nlohmann::json{{"promo_server_url", server.url("")}, {"ads_order_signing", kSigning}}}) {
        std::ofstream(engine::Paths::persistentDataPath() / "services.json") << services.dump();
        KWB::KWBServiceSettings::Reload();
        completed.clear();
        // Cleared in each round so that the skip message has to come from this load.
        clearLog();
        Load();
        Step(30);
        ASSERT_EQ(completed.size(), 1u) << services.dump();
        EXPECT_EQ(FirstId(completed[0]), "Dummy");
        EXPECT_TRUE(logged("Load remote skipped: no order server is set")) << services.dump();
        EXPECT_FALSE(logged("Exception")) << services.dump();
    }
    // 400 s of game time: a skipped load, unlike a failed one, plans no retry.
    engine::Time::timeScale(100);
    Step(64 * 4);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(AdsSettingsLoadTest, SigningTextAndHashNeverReachTheLog) {
    Load();
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
    const std::string hash = Utils::Md5Sum(std::string("com.kwb.gorva") + "0" + kSigning);
    // Shows that the load did write to the log, so the searches below do not pass merely for lack
    // of lines.
    EXPECT_TRUE(logged("LoadRemote:"));
    for (const auto& line : logLines()) {
        EXPECT_EQ(line.text.find(kSigning), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(hash), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("bundle="), std::string::npos) << line.text;
    }
}

} // namespace
