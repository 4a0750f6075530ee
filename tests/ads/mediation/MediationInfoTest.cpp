/*
 * Checks how a mediation entry builds its identifier, compares and prints itself, and decides
 * whether it is blocked. IsBlocked draws on two sources: a remote list matched against the
 * identifier, and the entry's own rules matched against the system version. The tables feed rule
 * strings in directly, with the version passed by hand; the two Android tests then go through
 * IsBlocked, which reads the version over the Java bridge.
 */
#include "ads/mediation/MediationInfo.h"

#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/services/RemoteSettings.h"
#include "engine/testing/EngineFixture.h"

namespace {

using engine::services::RemoteSettings;
using KWB::ADS::Mediation::MediationInfo;

class MediationInfoTest : public engine::testing::EngineFixture {};

TEST_F(MediationInfoTest, IdentifierEqualityAndText) {
    EXPECT_EQ(MediationInfo("AdMob").identifier(), "AdMob");
    EXPECT_EQ(MediationInfo("AdMob", "2", "").identifier(), "AdMob_2");
    // Only network and label count for equality; the settings text and the last number differ
    // here. The hash further down has to ignore the settings as well, since equal entries must
    // hash alike.
    EXPECT_EQ(MediationInfo("AdMob", "2", "x", 3), MediationInfo("AdMob", "2", "y", 0));
    EXPECT_FALSE(MediationInfo("AdMob", "2", "") == MediationInfo("AdMob", "", ""));
    EXPECT_EQ(MediationInfo("AdMob", "2", "").ToString(), "AdMob_2 with no settings");
    EXPECT_EQ(MediationInfo("Dummy", "", "{\"a\":1}").ToString(), "Dummy with {\"a\":1}");
    EXPECT_EQ(MediationInfo("AdMob", "2", "a").GetHashCode(), MediationInfo("AdMob", "2", "b").GetHashCode());
    EXPECT_TRUE(MediationInfo("AdMob", "DEMO", "DEMO").IsDemo());
    MediationInfo info("Dummy");
    info.SetLoadingModeDefault(KWB::ADS::Mediation::LoadingNetMode::SingleCache);
    // Default gives way to a mode that is already set, so SingleCache stays.
    info.SetLoadingModeDefault(KWB::ADS::Mediation::LoadingNetMode::Default);
    EXPECT_EQ(info.load_mode, KWB::ADS::Mediation::LoadingNetMode::SingleCache);
}

TEST_F(MediationInfoTest, RemoteBlacklistItemsAndPrefixes) {
    struct Case {
        const char* list;
        const char* net;
        const char* label;
        bool blocked;
    };
    // Items are split at commas and trimmed. Without a star an item must equal the whole
    // identifier, so "Vungle" leaves Vungle_2 alone, while "AdMob*" also blocks AdMob_high.
    const Case cases[] = {
        {"AdMob*, Vungle", "AdMob", "high", true},
        {"AdMob*, Vungle", "AdMob", "", true},
        {"AdMob*, Vungle", "Vungle", "", true},
        {"AdMob*, Vungle", "Vungle", "2", false},
        {"AdMob*, Vungle", "IronSource", "", false},
        {"Dummy, ,Vungle", "Dummy", "", true}, // a blank item blocks nothing
        {" , ", "Dummy", "", false},           // only blank items
        {"*", "Yandex", "x", true},            // a lone star blocks every entry
        {"", "Dummy", "", false},              // empty key: no list
    };
    for (const Case& c : cases) {
        RemoteSettings::SetValues({{"blacklist_ads", c.list}});
        EXPECT_EQ(MediationInfo(c.net, c.label, "").IsBlocked(), c.blocked)
            << c.list << " / " << c.net << c.label;
    }
}

TEST_F(MediationInfoTest, OperatingSystemRules) {
    struct Case {
        const char* rules;
        float version;
        bool blocked;
    };
    // One matching rule is enough, and unreadable ones are skipped: "abc, 21" still blocks 21. A
    // bare number must match exactly, so "16" does not cover 16.4.
    const Case cases[] = {
        {"<23", 21, true}, {"21", 21, true},      {">30", 21, false},      {"abc, 21", 21, true},
        {"<x", 21, false}, {"16.4", 16.4f, true}, {"16", 16.4f, false},    {" 22 , >20", 21, true},
        {"21", -1, false}, {"", 21, false},       {"<21.5,>40", 21, true}, {",,", 21, false},
    };
    for (const Case& c : cases) {
        MediationInfo info("Dummy");
        info.blacklist_os = c.rules;
        EXPECT_EQ(info.IsBlockedForOS(c.version), c.blocked) << c.rules << " @ " << c.version;
    }
}

TEST_F(MediationInfoTest, AndroidApiLevelFromTheBridge) {
    setPlatform(engine::RuntimePlatform::Android);
    RestartWith(sourceAssets());
    auto build = std::make_shared<engine::android::FakeJavaClass>("android.os.Build$VERSION");
    // Level 21 is below 23 and not above 30, so the first rule blocks and the second does not.
    build->StaticField("SDK_INT", engine::android::Value(21));
    engine::android::JavaBridge::RegisterClass(build);
    MediationInfo info("Dummy");
    info.blacklist_os = "<23";
    EXPECT_TRUE(info.IsBlocked());
    info.blacklist_os = ">30";
    EXPECT_FALSE(info.IsBlocked());
}

TEST_F(MediationInfoTest, MissingVersionSourceIsLoggedAndNotBlocked) {
    setPlatform(engine::RuntimePlatform::Android); // no Build class registered
    RestartWith(sourceAssets());
    MediationInfo info("Dummy");
    info.blacklist_os = "<23";
    // A version that cannot be read lets the entry through, although the rule might have matched;
    // the log line is the only trace.
    EXPECT_FALSE(info.IsBlocked());
    EXPECT_TRUE(logged("blacklist OS"));
}

} // namespace
