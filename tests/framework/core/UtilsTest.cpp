/*
 * Checks stamps, enum names, hashes, icon paths, the shared variable table, weighted picks and
 * store links against literal results. The UtilsTest cases run on a clock and zone supplied by
 * their fixture, so tick arithmetic can be compared exactly, and a case moves time by assigning to
 * `now`. The link fixtures set the platform before restarting the engine, and the iPhone one also
 * writes its own settings file first, because the links differ with both.
 */
#include "framework/core/Utils.h"
#include "framework/core/BufferManager.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/WallClock.h"
#include "framework/core/WeightedRandom.h"
#include "framework/localization/Languages.h"

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <filesystem>

namespace {

using KWB::Utils;
using KWB::WallClock;
using Lang = KWB::Languages::Language;

// The clock lambda reads `now` on each call, so a new value takes effect without calling SetNow
// again. The zone is 3 * 3600 = 10800 seconds east of UTC for whatever instant is asked about.
class UtilsTest : public engine::testing::EngineFixture {
protected:
    // 2024-01-15 12:00:00 UTC: 1705320000 s after 1970.
    static constexpr std::int64_t kUtc = 621355968000000000LL + 1705320000LL * 10000000LL;
    // Ticks are 100 ns, 10000000 to the second, so 1705320000 s adds 17053200000000000 to the
    // ticks of 1970.
    std::int64_t now = kUtc;
    void SetUp() override {
        EngineFixture::SetUp();
        WallClock::SetNow([this] { return now; });
        WallClock::SetZone([](std::int64_t) { return 3 * 3600; });
    }
};

TEST_F(UtilsTest, TimeStampIsTheLocalFlagOverUtcTicks) {
    ASSERT_EQ(kUtc, 638409168000000000LL);
    // The stamp is saved as decimal text. Setting bit 63 turns the signed value into
    // 638409168000000000 - 9223372036854775808, hence the minus sign.
    Utils::SetCurrentTimeToPref("stamp");
    // 638409168000000000 with bit 63 set, as signed decimal.
    EXPECT_EQ(engine::PlayerPrefs::GetString("stamp"), "-8584962868854775808");
    // Packing keeps the UTC ticks under the flag, and unpacking adds the zone: 10800 s is
    // 108000000000 ticks, so 12:00 UTC comes back as 15:00 local.
    std::int64_t local = 0;
    ASSERT_TRUE(Utils::UnpackToLocal(Utils::PackLocalTime(kUtc), local));
    EXPECT_EQ(local, kUtc + 3LL * 3600 * 10000000);
}

TEST_F(UtilsTest, HasTimePassedAgainstTheStoredStamp) {
    Utils::SetCurrentTimeToPref("stamp");
    // Here and below the default is the opposite of the expected answer, so a stamp that could not
    // be read would fail the check.
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
    now = kUtc + 864000000000LL; // exactly one day later: not later than stamp + 1 day
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
    // The comparison is strict, and a single tick beyond the day is enough.
    now += 1;
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, false));
    // A plain number counts days, while a TimeSpan counts ticks: 86400 s * 10000000 = 864000000000
    // is the same one day.
    EXPECT_TRUE(Utils::HasTimePassed("stamp", Utils::TimeSpan(864000000000LL), false));
}

TEST_F(UtilsTest, HasTimePassedFallsBackToTheDefault) {
    struct Case {
        const char* text;
        bool set;
    };
    // In turn: no key, empty text, no digits, digits followed by a letter, a number too large for
    // 64 bits, and one that fits 64 bits but is more ticks than the year 9999 reaches. Asking with
    // both defaults shows that the answer is the caller's.
    for (Case c : {Case{"", false}, Case{"", true}, Case{"abc", true}, Case{"12x", true},
                   Case{"99999999999999999999", true}, Case{"4611686018427387903", true}}) {
        // The key is removed first, so that text from the previous case cannot stand in for a
        // missing one.
        engine::PlayerPrefs::DeleteKey("k");
        if (c.set) engine::PlayerPrefs::SetString("k", c.text);
        EXPECT_TRUE(Utils::HasTimePassed("k", 0, true)) << c.text;
        EXPECT_FALSE(Utils::HasTimePassed("k", 0, false)) << c.text;
    }
}

TEST_F(UtilsTest, StampWithoutTheLocalFlagKeepsItsTicks) {
    // Local 15:00 written as plain ticks; in the +3 zone that is now.
    engine::PlayerPrefs::SetString("k", std::to_string(kUtc + 3LL * 3600 * 10000000));
    // Ticks without the flag are taken as local time and not shifted again. A second shift would
    // put the stamp at 18:00, and the check after one more tick would then fail.
    EXPECT_FALSE(Utils::HasTimePassed("k", 0, true));
    now += 1;
    EXPECT_TRUE(Utils::HasTimePassed("k", 0, false));
}

// The first two calls pass None, so a failed match would show. The last two pass Hindi and get it
// back, which shows that the fallback is the caller's value.
TEST_F(UtilsTest, ToEnumIgnoresCaseAndFallsBack) {
    EXPECT_EQ(Utils::ToEnum<Lang>("english", Lang::None), Lang::English);
    EXPECT_EQ(Utils::ToEnum<Lang>("RUSSIAN", Lang::None), Lang::Russian);
    EXPECT_EQ(Utils::ToEnum<Lang>("Klingon", Lang::Hindi), Lang::Hindi);
    EXPECT_EQ(Utils::ToEnum<Lang>("", Lang::Hindi), Lang::Hindi);
}

TEST_F(UtilsTest, Md5AndVersionNumbers) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The dots are dropped and the digits read as one number, 1.2.3 giving 123. Text without
    // digits, or a number above 4294967295, gives 1.
    EXPECT_EQ(KWB::ConstSettings::GetVersionNumber("1.2.3"), 123u);
    EXPECT_EQ(KWB::ConstSettings::GetVersionNumber(""), 1u);
    EXPECT_EQ(KWB::ConstSettings::GetVersionNumber("v."), 1u);
    EXPECT_EQ(KWB::ConstSettings::GetVersionNumber("99999999999"), 1u);
    EXPECT_EQ(KWB::ConstSettings::GetVersionNumber("4294967295"), 4294967295u);
}

TEST_F(UtilsTest, IconPathAcceptsOnlyPlainNamesInsideTheCacheFolder) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(engine::Application::persistentDataPath()) / "KWBPromo";
    EXPECT_EQ(KWB::ConstSettings::GetStorageIconPath("com.kwb.game_2-x"),
              (folder / "com.kwb.game_2-x.png").string());
    // The part from the slash on is dropped before the name is used.
    EXPECT_EQ(KWB::ConstSettings::GetStorageIconPath("com.kwb.game/extra"),
              (folder / "com.kwb.game.png").string());
    // One forbidden character refuses the whole name instead of being removed from it, and the
    // caller gets an empty path. Names made only of dots are refused although a dot is allowed
    // inside a name.
    for (const char* bad :
         {"", ".", "..", "../evil", "..\\evil", "/etc/passwd", "a b", "x\n", "%2e%2e", "~user", "a:b"})
        EXPECT_EQ(KWB::ConstSettings::GetStorageIconPath(bad), "") << bad;
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(UtilsTest, BufferManagerTypeRules) {
    // Virtual destructors make these classes polymorphic. Other has no relation to Base, so it is
    // the type that lookups of the stored object must refuse.
    struct Base {
        virtual ~Base() = default;
        int v = 1;
    };
    struct Derived : Base {};
    struct Other {
        virtual ~Other() = default;
    };
    // Reading before anything is stored gives the default and must not create the table, as the
    // next line checks.
    EXPECT_EQ(KWB::BufferManager::GetVar<int>("PersonageType", -1), -1);
    EXPECT_FALSE(KWB::BufferManager::HasTable());
    KWB::BufferManager::SetVar("PersonageType", 3);
    EXPECT_EQ(KWB::BufferManager::GetVar<int>("PersonageType", -1), 3);
    EXPECT_EQ(KWB::BufferManager::GetVar<long>("PersonageType", -1), -1); // exact type for values
    EXPECT_EQ(KWB::BufferManager::GetVar<float>("PersonageType", 0.5f), 0.5f);
    // A string literal is stored so that it can be read back as std::string.
    KWB::BufferManager::SetVar("text", "hello");
    EXPECT_EQ(KWB::BufferManager::GetVar<std::string>("text"), "hello");
    auto d = std::make_shared<Derived>();
    KWB::BufferManager::SetVar("obj", d);
    EXPECT_EQ(KWB::BufferManager::GetVar<std::shared_ptr<Base>>("obj"), d); // a base of the stored class
    EXPECT_EQ(KWB::BufferManager::GetVar<std::shared_ptr<Derived>>("obj"), d);
    EXPECT_EQ(KWB::BufferManager::GetVar<std::shared_ptr<Other>>("obj"), nullptr);
    Derived raw;
    // The table holds the bare address of a local object, so the entry has to be removed before
    // `raw` goes out of scope.
    KWB::BufferManager::SetVar("raw", &raw);
    EXPECT_EQ(KWB::BufferManager::GetVar<Base*>("raw"), &raw);
    EXPECT_EQ(KWB::BufferManager::GetVar<Other*>("raw"), nullptr);
    KWB::BufferManager::SetVar("PersonageType", 4); // replaces
    EXPECT_EQ(KWB::BufferManager::GetVar<int>("PersonageType"), 4);
    // The table exists as long as one entry is left, so all four keys must go before HasTable
    // turns false.
    for (const char* k : {"PersonageType", "text", "obj", "raw"})
        KWB::BufferManager::RemoveVar(k);
    EXPECT_FALSE(KWB::BufferManager::HasTable());
}

TEST_F(UtilsTest, WeightedRandomEdges) {
    // The result is an index into the weights, and -1 means that nothing can be picked: no
    // weights, or a sum of zero.
    EXPECT_EQ(KWB::WeightedRandom::RandomW({}), -1);
    EXPECT_EQ(KWB::WeightedRandom::RandomW({0, 0}), -1);
    EXPECT_EQ(KWB::WeightedRandom::RandomW({5}), 0);
    // Repeated because one draw could hit the right index by chance. Entries of weight zero must
    // not come up at either end.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(KWB::WeightedRandom::RandomW({0, 1, 0}), 1);
    // Lookups are running sums divided by the total: 1/4, 2/4 and 4/4 for the weights 1, 1, 2.
    auto l = KWB::WeightedRandom::CalcLookups({1, 1, 2});
    EXPECT_FLOAT_EQ(l[0], 0.25f);
    EXPECT_FLOAT_EQ(l[2], 1.f);
}

TEST_F(UtilsTest, CopyAndAddToEndAndConvertToString) {
    EXPECT_EQ(Utils::CopyAndAddToEnd<int>({}, 7), std::vector<int>{7});
    // The expected vector is in parentheses because the preprocessor would otherwise split the
    // macro arguments at the commas inside its braces.
    EXPECT_EQ(Utils::CopyAndAddToEnd<int>({1, 2}, 7), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(Utils::ConvertToString<int>({4, 5}), "Length = 2\n0:\t4\n1:\t5\n");
    EXPECT_EQ(Utils::ConvertToString<Lang>({Lang::Thai}), "Length = 1\n0:\tThai\n");
}

class StoreLinkTest : public engine::testing::EngineFixture {};

TEST_F(StoreLinkTest, AndroidLinksEscapeTheirValues) {
    setPlatform(engine::RuntimePlatform::Android);
    RestartWith(sourceAssets());
    // A one-letter alias is handled as an empty one: no link, only a logged message.
    EXPECT_EQ(KWB::ConstSettings::GetMarketURL("a"), "");
    EXPECT_TRUE(logged("ConstSettings: GetMarketURL( app_alias ) is empty"));
    EXPECT_EQ(KWB::ConstSettings::GetMarketURL("com.kwb.x"), "market://details?id=com.kwb.x");
    EXPECT_EQ(KWB::ConstSettings::GetMarketURL("a&b=c"), "market://details?id=a%26b%3Dc");
    // The referrer is a single parameter holding a query of its own, so its = and & are escaped.
    // Empty fields are left out.
    EXPECT_EQ(KWB::ConstSettings::GetUTMLink("com.kwb.x", "OpenSelf", "kwb_referral", "", ""),
              "market://details?id=com.kwb.x&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkwb_referral");
    // A value carrying its own separators cannot add fields to the referrer.
    EXPECT_EQ(KWB::ConstSettings::GetUTMLink("com.kwb.x", "s&utm_campaign=evil", "", "", ""),
              "market://details?id=com.kwb.x&referrer=utm_source%3Ds%2526utm_campaign%253Devil");
    // Without a source the whole referrer is dropped, even though a medium and a campaign are
    // given.
    EXPECT_EQ(KWB::ConstSettings::GetUTMLink("com.kwb.x", "", "m", "c", ""), "market://details?id=com.kwb.x");
}

class IPhoneStoreLinkTest : public engine::testing::EngineFixture {
protected:
    // The settings file must be written before RestartWith starts the engine on that folder. A
    // test may call this again to continue with other settings.
    void StartWith(const std::string& settings) {
        makeAssets({});
        writeFile("assets/Resources/ProjectSettings.json", settings);
        setPlatform(engine::RuntimePlatform::IPhonePlayer);
        RestartWith(tempDir() / "assets");
    }
};

TEST_F(IPhoneStoreLinkTest, AddressesComeFromTheSettings) {
    StartWith(R"({"ios_store_url": "https://store.test/id", "ios_deep_link_url": "https://links.test/"})");
    // The id is appended directly, so the configured address has to end where the number begins.
    EXPECT_EQ(KWB::ConstSettings::GetMarketURL("123"), "https://store.test/id123");
    // The store page travels escaped inside `link`, the last argument becomes `ibi` and the id is
    // repeated as `isi`. The empty medium adds no field.
    EXPECT_EQ(KWB::ConstSettings::GetUTMLink("123", "src", "", "camp", "com.kwb.x"),
              "https://links.test/?link=https%3A%2F%2Fstore.test%2Fid123&ibi=com.kwb.x&isi=123&utm_source=src"
              "&utm_campaign=camp&efr=1");
}

TEST_F(IPhoneStoreLinkTest, EmptyAddressesGiveNoStorePageAndNoTrackingService) {
    // The store address is missing here, not empty, so the built-in one applies. With the deep
    // link address empty, the result is the plain store page without tracking fields.
    StartWith(R"({"ios_deep_link_url": ""})");
    EXPECT_EQ(KWB::ConstSettings::GetUTMLink("123", "src", "", "", ""), "https://apps.apple.com/app/id123");
    // An address set to empty text switches the store page off, and a tracking link then has no
    // page to lead to.
    StartWith(R"({"ios_store_url": ""})");
    EXPECT_EQ(KWB::ConstSettings::GetMarketURL("123"), "");
    EXPECT_EQ(KWB::ConstSettings::GetUTMLink("123", "src", "", "", ""), "");
}

} // namespace
