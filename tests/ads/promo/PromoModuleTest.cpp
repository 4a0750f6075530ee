// The promotion module: the weighted order, the stored format version and the set and icons from a local
// promotion server (signed requests, retries, answers that are refused).
#include "ads/promo/PromoModule.h"
#include "ads/promo/ServiceUtils.h"

#include "tests/ads/promo/PromoFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/Utils.h"

#include <atomic>
#include <mutex>

namespace {

using PromoPlugin::PromoItem;
using PromoPlugin::PromoModule;
using PromoPlugin::ServiceUtils;
namespace fs = std::filesystem;

constexpr const char* kSigning = "PromoSign";

std::shared_ptr<PromoItem> Item(const std::string& alias, float weight) {
    auto item = std::make_shared<PromoItem>();
    item->app_alias = alias;
    item->app_weight = weight;
    return item;
}

class PromoModuleTest : public promo_testing::ServerFixture {
protected:
    enum class Mode { Set, Garbage, Error500 };
    std::atomic<Mode> mode{Mode::Set};
    std::atomic<int> requests{0};
    std::atomic<int> forbidden{0};
    std::mutex lastMutex;
    std::string lastPlatform;
    std::string set;

    void SetUp() override {
        ServerFixture::SetUp();
        const std::string icon = server.url("/icons/");
        set =
            nlohmann::json{
                {"promo_set",
                 {{{"app_alias", "com.kwb.colors"}, {"app_weight", 1}, {"icon_url", icon + "ok.png"}},
                  {{"app_alias", "com.kwb.huge"}, {"app_weight", 1}, {"icon_url", icon + "huge.png"}},
                  {{"app_alias", "com.kwb.broken"}, {"app_weight", 1}, {"icon_url", icon + "bad.png"}},
                  {{"app_alias", "../outside"}, {"app_weight", 1}, {"icon_url", icon + "ok.png"}},
                  {{"app_alias", "com.kwb.never"}, {"app_weight", -3}, {"icon_url", icon + "ok.png"}}}}}
                .dump();
        server.server().Get("/Scr/getpromosetjson.php", [this](const httplib::Request& q,
                                                               httplib::Response& r) {
            ++requests;
            const std::string hash =
                KWB::Utils::Md5Sum(q.get_param_value("bundle") + q.get_param_value("platform") +
                                   q.get_param_value("locale") + kSigning);
            {
                std::lock_guard lock(lastMutex);
                lastPlatform = q.get_param_value("platform");
            }
            if (q.get_param_value("hash") != hash) {
                ++forbidden;
                r.status = 403;
                return;
            }
            if (mode == Mode::Error500) {
                r.status = 500;
                return;
            }
            r.set_content(mode == Mode::Garbage ? std::string("<html>busy</html>") : set, "application/json");
        });
        server.server().Get("/icons/ok.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(Png(8, 8), "image/png");
        });
        server.server().Get("/icons/huge.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(HugePngHeader(), "image/png");
        });
        server.server().Get("/icons/bad.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(CorruptPng(), "image/png");
        });
        UseServices(
            {{"promo_server_url", server.url("")}, {"allow_http", true}, {"promo_set_signing", kSigning}});
    }
    bool RunReceive(std::optional<std::string> b = std::nullopt,
                    std::optional<std::string> p = std::nullopt) {
        bool received = false;
        PromoModule::OnPackageReceived.Add([&received] { received = true; });
        KWB::CoroutineHandler::Start(PromoModule::ReceivePromoSet(std::move(b), std::move(p)));
        return StepUntil([&] { return received; });
    }
    static fs::path DataFile() {
        return fs::path(PromoModule::GetExternalPath()) / PromoModule::promo_data_file;
    }
};

TEST_F(PromoModuleTest, SelectRandomWeightNeverPicksAWeightOfZero) {
    engine::Random::InitState(7);
    const std::vector<float> weights = {1, 0, 3};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) {
        const int k = PromoModule::SelectRandomWeight(weights, 4);
        ASSERT_TRUE(k == 0 || k == 2) << k;
        ++counts[k];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(PromoModule::SelectRandomWeight(weights, 0), -1);
    EXPECT_EQ(PromoModule::SelectRandomWeight({0, 0}, 1), -1);
    EXPECT_EQ(PromoModule::SelectRandomWeight({}, 1), -1);
    // A sum that stays just short of the draw still answers the last weighted entry.
    EXPECT_EQ(PromoModule::SelectRandomWeight({0.1f, 0.f}, 1e9f), 0);
}

TEST_F(PromoModuleTest, OrderingDropsWeightlessGamesAndKeepsAnEmptyResultOut) {
    PromoModule::InitPromoSet({Item("com.a.one", 1), Item("com.a.zero", 0), Item("com.a.three", 3)});
    ASSERT_EQ(PromoModule::promo_set.size(), 2u);
    for (const auto& item : PromoModule::promo_set)
        EXPECT_NE(*item->app_alias, "com.a.zero");
    const auto before = PromoModule::promo_set;
    PromoModule::InitPromoSet({});
    EXPECT_EQ(PromoModule::promo_set, before);
}

TEST_F(PromoModuleTest, GetPromoItemsGivesTheFirstTenWithIcons) {
    auto sprite = engine::Sprite::Create(engine::Texture2D::Solid("i", 2, 2, 1, 2, 3, 255), {}, {0.5f, 0.5f});
    for (int i = 0; i < 12; ++i) {
        auto item = Item("com.a.g" + std::to_string(i), 1);
        if (i != 1) item->icon_sprite = sprite;
        PromoModule::promo_set.push_back(item);
    }
    auto items = PromoModule::GetPromoItems();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(*items[0]->app_alias, "com.a.g0");
    EXPECT_EQ(*items[1]->app_alias, "com.a.g2"); // the one without an icon is left out
    EXPECT_EQ(*items[9]->app_alias, "com.a.g10");
}

TEST_F(PromoModuleTest, AnOldStoredFormatIsClearedAtStart) {
    for (int stored : {16, -1}) {
        RestartWith(sourceAssets());
        fs::create_directories(PromoModule::GetExternalPath());
        std::ofstream(DataFile()) << set;
        engine::PlayerPrefs::SetString(PromoModule::last_promo_upd, "638409168000000000");
        if (stored >= 0) engine::PlayerPrefs::SetInt(PromoModule::promo_version_pref, stored);
        PromoModule::CheckVersion();
        EXPECT_FALSE(fs::exists(DataFile())) << stored;
        EXPECT_EQ(engine::PlayerPrefs::GetString(PromoModule::last_promo_upd, "x"), "") << stored;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PromoModule::promo_version_pref, 0), 17) << stored;
    }
    std::ofstream(DataFile()) << set;
    PromoModule::CheckVersion(); // 17 now: the set stays
    EXPECT_TRUE(fs::exists(DataFile()));
}

TEST_F(PromoModuleTest, AReceivedSetIsSavedStampedOrderedAndItsGoodIconsCached) {
    ASSERT_TRUE(RunReceive());
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(forbidden, 0);
    EXPECT_TRUE(fs::exists(DataFile()));
    EXPECT_FALSE(KWB::Utils::HasTimePassed(PromoModule::last_promo_upd, 3, true));
    EXPECT_EQ(PromoModule::promo_set.size(), 4u); // the negative weight counts 0
    const auto items = PromoModule::GetPromoItems();
    ASSERT_EQ(items.size(), 2u); // the oversized and the corrupt pictures are refused
    for (const auto& item : items)
        EXPECT_TRUE(*item->app_alias == "com.kwb.colors" || *item->app_alias == "../outside");
    EXPECT_TRUE(logged("picture too large (3000 x 4)"));
    EXPECT_TRUE(fs::exists(KWB::ConstSettings::GetStorageIconPath("com.kwb.colors")));
    // The "../" alias is shown from memory but never written anywhere.
    for (const auto& f : FilesUnder(tempDir()))
        if (f.extension() == ".png") {
            EXPECT_EQ(f.parent_path().filename(), "KWBPromo") << f;
        }
    EXPECT_EQ(FilesUnder(PromoModule::GetExternalPath()).size(), 2u); // promo_data.json and one icon
}

TEST_F(PromoModuleTest, AGarbageAnswerSavesAndStampsNothing) {
    mode = Mode::Garbage;
    KWB::CoroutineHandler::Start(PromoModule::ReceivePromoSet());
    ASSERT_TRUE(StepUntil([&] { return logged("ParsePromoSet failed"); }));
    Step(5);
    EXPECT_FALSE(fs::exists(DataFile()));
    EXPECT_TRUE(KWB::Utils::HasTimePassed(PromoModule::last_promo_upd, 3, true));
    EXPECT_TRUE(PromoModule::promo_set.empty());
    EXPECT_EQ(requests, 1); // an answer was given: no retry
}

TEST_F(PromoModuleTest, ServerErrorsAreTriedFiveTimesThirtySecondsApart) {
    mode = Mode::Error500;
    engine::Time::timeScale(8); // a frame is 1/8 s of game time
    KWB::CoroutineHandler::Start(PromoModule::ReceivePromoSet());
    ASSERT_TRUE(StepUntil([&] { return requests == 1; }));
    StepSeconds(25.0 / 8);
    EXPECT_EQ(requests, 1);
    for (int n = 2; n <= 5; ++n)
        ASSERT_TRUE(StepUntil([&] { return requests == n; })) << n;
    StepSeconds(60.0 / 8);
    EXPECT_EQ(requests, 5);
    EXPECT_FALSE(fs::exists(DataFile()));
}

TEST_F(PromoModuleTest, RequestsAreSignedWithThePlatformAndNeedASigningText) {
    ServiceUtils::OverridePlatform(5);
    ASSERT_TRUE(RunReceive());
    {
        std::lock_guard lock(lastMutex);
        EXPECT_EQ(lastPlatform, "5");
    }
    EXPECT_EQ(forbidden, 0);
    UseServices({{"promo_server_url", server.url("")}, {"allow_http", true}});
    KWB::CoroutineHandler::Start(PromoModule::ReceivePromoSet());
    Step(10);
    EXPECT_EQ(requests, 1);
}

} // namespace
