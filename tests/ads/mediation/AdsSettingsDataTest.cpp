/*
 * Checks how an ads order is read from JSON, merged with the settings shipped in the app, and
 * chosen per platform. Overwrite comes in two forms: one reads text over the object and reports
 * whether it ended up with a provider list, the other completes a downloaded order from a local
 * asset. The merge changes the order itself, so each test builds the two sides, merges once and
 * reads the result from the order. Slot lists such as Banner hold indexes into the provider list,
 * so an appended provider has to be added to them as well.
 */
#include "ads/mediation/AdsSettingsData.h"
#include "ads/mediation/AdsSettings.h"

#include "engine/testing/EngineFixture.h"

#include <memory>

namespace {

using KWB::ADS::Core::AdsSettingsData;
using KWB::ADS::Core::LoadingManagerMode;

class AdsSettingsDataTest : public engine::testing::EngineFixture {
protected:
    // A fresh order read from JSON, as the download gives it.
    static std::shared_ptr<AdsSettingsData> Order(const std::string& json) {
        auto d = std::make_shared<AdsSettingsData>();
        // Has to come before the text is read. It marks the fields as not set, so the merge can
        // tell a value the download gave from one it left out and fill only the latter from the
        // local asset.
        d->SetEmptyForOverwrite();
        EXPECT_TRUE(d->Overwrite(json)) << json;
        return d;
    }
    // The local side reads over the ordinary defaults and skips the step that marks fields as not
    // set.
    static AdsSettingsData Local(const std::string& json) {
        AdsSettingsData d;
        d.Overwrite(json);
        return d;
    }
    // Names each provider by its identifier, with "=" and its settings if it has any, for example
    // "Dummy_a=last". An object with no provider list gives an empty result.
    static std::vector<std::string> Ids(const AdsSettingsData& d) {
        std::vector<std::string> out;
        for (auto& e : d.providers.value_or(std::vector<KWB::ADS::Mediation::MediationInfo>{}))
            out.push_back(e.identifier() + (e.settings.empty() ? "" : "=" + e.settings));
        return out;
    }
};

TEST_F(AdsSettingsDataTest, OverwriteReadsOverTheObject) {
    struct Case {
        const char* json;
        bool ok;
        std::size_t entries;
        int delay;
    };
    // Text that is not a JSON object fails and leaves the object untouched, with 1 entry and a
    // delay of 30. A providers field of the wrong type fails too, but the old list is already gone
    // by then, hence 0 entries.
    const Case cases[] = {
        {"", false, 1, 30},
        {"not json", false, 1, 30},
        {"[1,2]", false, 1, 30},
        {R"({"interstitial_delay": 12})", true, 1, 12}, // missing fields keep values
        {R"({"providers": [{"net": "Dummy2"}, {"net": "AdMob"}]})", true, 2, 30}, // replaces the list
        {R"({"providers": "oops"})", false, 0, 30},                               // a list that is no list
    };
    for (const Case& c : cases) {
        AdsSettingsData d = Local(R"({"providers": [{"net": "Dummy"}], "interstitial_delay": 30})");
        EXPECT_EQ(d.Overwrite(c.json), c.ok) << c.json;
        EXPECT_EQ(d.providers.value_or(std::vector<KWB::ADS::Mediation::MediationInfo>{}).size(), c.entries)
            << c.json;
        EXPECT_EQ(d.interstitial_delay, c.delay) << c.json;
    }
    // A new object has no list to fall back on, so even valid JSON fails if it names none. An
    // empty list is still a list and succeeds.
    AdsSettingsData fresh;
    EXPECT_FALSE(fresh.Overwrite(R"({"debugMode": true})")); // no provider list
    EXPECT_TRUE(fresh.Overwrite(R"({"providers": []})"));
}

TEST_F(AdsSettingsDataTest, MergeWithTheLocalAsset) {
    const std::string local = R"({"providers": [
        {"net": "Dummy", "label": "a", "settings": "first"}, {"net": "Dummy", "label": "a", "settings": "last"},
        {"net": "KWBTarget", "settings": "t"}],
        "Banner": [], "Interstitial": [0, 2], "Rewarded": [1],
        "admob_app_id": "local-app", "children_tagged": 0, "for_families": 1, "ask_consent": 2,
        "debugMode": true, "interstitial_delay": 45, "banner_refresh": 20, "loadingMode": 4})";
    // The target network is entry 2 in the local asset but entry 1 here, so settings have to be
    // matched by identifier and not by index.
    auto order =
        Order(R"({"providers": [{"net": "Dummy", "label": "a"}, {"net": "KWBTarget", "settings": "o"}],
        "Banner": [0], "Interstitial": [1], "Rewarded": [0], "children_tagged": 1, "ask_consent": 1})");
    order->Overwrite(Local(local), false);
    // The order gave no settings for Dummy_a, so it takes the local ones; two local entries share
    // that identifier and the last wins. KWBTarget keeps its own "o". The endless entry is
    // appended as index 2.
    EXPECT_EQ(Ids(*order), (std::vector<std::string>{"Dummy_a=last", "KWBTarget=o", "KWBTarget_Endless"}));
    EXPECT_TRUE(order->Banner.empty());                       // off locally stays off
    EXPECT_EQ(order->Interstitial, (std::vector<int>{1, 2})); // the endless entry where the target serves
    // Rewarded uses Dummy alone, so the endless entry is not added there.
    EXPECT_EQ(order->Rewarded, (std::vector<int>{0}));
    EXPECT_EQ(order->admob_app_id, "local-app");
    EXPECT_EQ(order->children_tagged, 1); // local OR order
    EXPECT_EQ(order->for_families, 1);    // not set: local
    // The order says 1 and the local asset 2, and the local value stands.
    EXPECT_EQ(order->ask_consent, 2);     // the order never gives consent
    EXPECT_TRUE(order->debugMode);
    EXPECT_EQ(order->interstitial_delay, 45);
    EXPECT_EQ(order->banner_refresh, 20);
    EXPECT_EQ(order->loadingMode, LoadingManagerMode::HighestPerformance);

    // The order may tighten: its values stand where they are stricter.
    auto strict = Order(R"({"providers": [{"net": "Dummy"}], "Banner": [0], "for_families": 0,
        "children_tagged": 0, "ask_consent": 0, "interstitial_delay": 5, "loadingMode": 1})");
    // The local asset sets only children_tagged here, so the other values come from the order: a
    // delay of 5 stays 5. For children_tagged, 0 in the order OR 1 locally gives 1.
    strict->Overwrite(Local(R"({"providers": [{"net": "Dummy"}], "Banner": [0], "children_tagged": 1})"),
                      false);
    EXPECT_EQ(strict->children_tagged, 1);
    EXPECT_EQ(strict->ask_consent, 0);
    EXPECT_EQ(strict->interstitial_delay, 5);
    EXPECT_EQ(strict->loadingMode, LoadingManagerMode::FastRequests);
    EXPECT_EQ(Ids(*strict), (std::vector<std::string>{"Dummy"})); // no target entry: nothing appended
}

TEST_F(AdsSettingsDataTest, EmptyOrdersAndTheEndlessEntry) {
    const AdsSettingsData local =
        Local(R"({"providers": [{"net": "KWBTarget", "label": "x"}], "Rewarded": [0]})");
    auto empty = Order(R"({"providers": []})");
    // With false, an empty list is respected and means no ads. With true, the local list takes its
    // place, gains the endless entry as index 1, and Rewarded grows from 0 to 0 and 1.
    empty->Overwrite(local, false);
    EXPECT_TRUE(Ids(*empty).empty());
    empty->Overwrite(local, true);
    EXPECT_EQ(Ids(*empty), (std::vector<std::string>{"KWBTarget_x", "KWBTarget_Endless"}));
    EXPECT_EQ(empty->Rewarded, (std::vector<int>{0, 1}));
    EXPECT_TRUE(empty->Banner.empty());

    auto listed = Order(R"({"providers": [{"net": "KWBTarget", "label": "Endless"}, {"net": "KWBTarget"}],
        "Banner": [1]})");
    // The label "Endless" gives the first entry the same identifier the call would append. Finding
    // it stops the call early, so Banner is not extended either, although it uses the target.
    listed->AddTargetAdToEnd();
    EXPECT_EQ(Ids(*listed).size(), 2u); // already there: unchanged
    EXPECT_EQ(listed->Banner, (std::vector<int>{1}));

    auto noLocal = Order(R"({"providers": [{"net": "KWBTarget"}], "Banner": [0]})");
    // A local object with no provider list does not count as having switched the banner off, so
    // the order's Banner survives and gets the endless entry at index 1.
    noLocal->Overwrite(AdsSettingsData{}, false);
    EXPECT_EQ(noLocal->Banner, (std::vector<int>{0, 1}));
}

TEST_F(AdsSettingsDataTest, OutOfRangeValuesReadAsNotSet) {
    auto order = Order(R"({"providers": [{"net": "Dummy", "load_mode": 9}], "loadingMode": 7,
        "ratingFilter": 12, "banner_size": 1, "children_tagged": 3, "ask_consent": 4})");
    EXPECT_EQ(order->loadingMode, AdsSettingsData::kNotSetMode);
    EXPECT_EQ(order->children_tagged, AdsSettingsData::kNotSetFlag);
    EXPECT_EQ(order->ask_consent, AdsSettingsData::kNotSetFlag);
    EXPECT_EQ(order->ratingFilter, KWB::ADS::ContentRating::None);
    EXPECT_EQ(order->banner_size, KWB::ADS::Core::AdSizeName::Standard);
    EXPECT_EQ((*order->providers)[0].load_mode, KWB::ADS::Mediation::LoadingNetMode::Unknown);
    // One message for each of the six bad values in the text above, load_mode of the provider
    // included.
    EXPECT_EQ(countLogged("out of range"), 6);
    // Since the bad values count as not set, the merge can fill them: the mode becomes 3 and the
    // consent 2 from the local asset. Neither side gives a usable children_tagged, and it ends as
    // 1.
    order->Overwrite(Local(R"({"providers": [{"net": "Dummy"}], "loadingMode": 3, "ask_consent": 2})"),
                     false);
    EXPECT_EQ(order->loadingMode, LoadingManagerMode::HighePerformance);
    EXPECT_EQ(order->ask_consent, 2);
    EXPECT_EQ(order->children_tagged, 1);
}

TEST_F(AdsSettingsDataTest, PlatformAssetsAndFallbacks) {
    using engine::RuntimePlatform;
    EXPECT_EQ(AdsSettingsData::GetPlatformName(RuntimePlatform::IPhonePlayer), "IOS");
    // Linux has no platform name of its own, yet the call below still finds the shipped entry for
    // it.
    EXPECT_EQ(AdsSettingsData::GetPlatformName(RuntimePlatform::LinuxPlayer), "");
    auto shipped = AdsSettingsData::GetForPlatform(RuntimePlatform::LinuxPlayer);
    ASSERT_TRUE(shipped->HasEntries());
    EXPECT_EQ((*shipped->providers)[0].net, "Dummy");
    EXPECT_EQ(shipped->Interstitial, (std::vector<int>{0}));

    // With no assets left, the fallbacks in code are seen: the desktop gets a list that exists but
    // is empty, so it shows no ads, while iOS gets one demo entry that also serves the banner.
    RestartWith(makeAssets({"InitScene"})); // no ads assets at all
    auto desktop = AdsSettingsData::GetForPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(desktop->providers.has_value());
    EXPECT_FALSE(desktop->HasEntries());
    auto ios = AdsSettingsData::GetForPlatform(RuntimePlatform::IPhonePlayer);
    ASSERT_TRUE(ios->HasEntries());
    EXPECT_EQ((*ios->providers)[0].identifier(), "AdMob_DEMO");
    EXPECT_EQ(ios->admob_app_id, "ca-app-pub-3940256099942544~1458002511");
    EXPECT_EQ(ios->Banner, (std::vector<int>{0}));
}

} // namespace
