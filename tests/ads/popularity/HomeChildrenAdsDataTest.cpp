// The home-ads record: the choice of games, the cache and its version, and the card pictures from a local
// promotion server.
#include "ads/popularity/HomeChildrenAdsData.h"
#include "ads/popularity/PopularityData.h"
#include "ads/popularity/PopularityRating.h"

#include "tests/ads/promo/PromoFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/Utils.h"

#include <atomic>

namespace {

using KWB::PopularNotify::HomeChildrenAdsData;
using KWB::PopularNotify::PopularityData;
using KWB::PopularNotify::PopularityRating;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Shared by the server's check and the client's settings; the last test changes or leaves out the
// client's side to make the two disagree.
constexpr const char* kSigning = "HomeAds";

// Promoted entries are positions in rating counted from 1, and content runs parallel to promoted,
// not to rating. The version is fixed at 4, which the cache test relies on.
PopularityData Data(Strings rating, std::vector<int> promoted, Strings content = {}) {
    PopularityData d;
    d.version = 4;
    d.rating = std::move(rating);
    d.adsAlias = std::move(promoted);
    d.adsContent = std::move(content);
    return d;
}

// Adds two routes to the local server: one answers a signed query with the address of a picture,
// the other serves the picture itself.
class HomeChildrenAdsDataTest : public promo_testing::ServerFixture {
protected:
    // Atomic because the server's handlers run on its own threads while the test reads the counts.
    std::atomic<int> forbidden{0};
    std::atomic<int> asked{0};
    std::string picture = "/pic.png";

    void SetUp() override {
        ServerFixture::SetUp();
        server.server().Get("/Scr/popular_notify.php", [this](const httplib::Request& q,
                                                              httplib::Response& r) {
            ++asked;
            const std::string alias = q.get_param_value("alias");
            // The hash is the MD5 of alias, platform and signing text joined in that order. The
            // handler works it out again, so a client that joins them differently or signs with
            // another text gets 403 and raises forbidden.
            if (q.get_param_value("hash") !=
                KWB::Utils::Md5Sum(alias + q.get_param_value("platform") + kSigning)) {
                ++forbidden;
                r.status = 403;
                return;
            }
            // A lone line break plays the server's answer "no content for this game"; other
            // aliases get the address built from picture, which a test may change beforehand.
            r.set_content(alias == "com.kwb.none" ? std::string("\n") : server.url(picture), "text/plain");
        });
        server.server().Get("/pic.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(Png(6, 6), "image/png");
        });
        UseServices(
            {{"promo_server_url", server.url("")}, {"allow_http", true}, {"home_ads_signing", kSigning}});
    }
    struct Loaded {
        int calls = 0;
        std::string alias;
        std::shared_ptr<engine::Sprite> icon;
    };
    // Runs the download of one entry and waits for its first delivery.
    Loaded Download(const std::string& alias, const std::string& content) {
        // Empties the log first, since the wait below also ends on a logged message, and one left
        // from an earlier download would end it at once.
        clearLog();
        // Held by shared pointer and captured by value, so a delivery that comes after this method
        // has returned still writes to living memory.
        auto loaded = std::make_shared<Loaded>();
        KWB::CoroutineHandler::Start(HomeChildrenAdsData::DownloadIcon(
            alias, content, [loaded](const std::string& a, std::shared_ptr<engine::Sprite> s) {
                ++loaded->calls;
                loaded->alias = a;
                loaded->icon = std::move(s);
            }));
        // Ends on the first delivery or on one of the three messages by which a download gives up
        // without delivering; otherwise a refused download would have to run into the time limit.
        StepUntil([&] {
            return loaded->calls > 0 || logged("Can't get content URL") ||
                   logged("picture download failed") || logged("content not asked");
        });
        // Two more frames let an unwanted second delivery raise calls before the copy is returned.
        Step(2);
        return *loaded;
    }
};

// In these cases the lists are as long as the larger of the promoted count and minimumCount, the
// latter capped at 10, and are padded with empty strings. countShow is the smaller of minimumCount
// and the number of games found.
TEST_F(HomeChildrenAdsDataTest, SelectsPromotedGamesThenTheRating) {
    struct Case {
        const char* name;
        PopularityData data;
        Strings installed;
        int minimumCount;
        Strings alias;
        Strings content;
        int countShow;
    };
    // In the first case positions 3, 4 and 5 mean a, b and c. Installed b drops out, and c keeps
    // its own content, not b's. Then p and q fill up from the top of the rating; r is not needed,
    // as four are reached. The address without a scheme gets https.
    Case cases[] = {
        {"promoted, one installed, then the rating",
         Data({"p", "q", "a", "b", "c", "r"}, {3, 4, 5}, {"x.example/a.png", "", "http://c.example/c.png"}),
         {"b"},
         4,
         {"a", "c", "p", "q"},
         {"https://x.example/a.png", "http://c.example/c.png", "", ""},
         4},
        {"fewer games than asked", Data({"p", "q"}, {1}), {}, 4, {"p", "q", "", ""}, {"", "", "", ""}, 2},
        {"a server count is capped",
         Data({"p", "q", "r"}, {}),
         {},
         255,
         {"p", "q", "r", "", "", "", "", "", "", ""},
         Strings(10),
         3},
        {"positions outside the rating",
         Data({"p", "q"}, {0, 99, -1, 2}),
         {},
         1,
         {"q", "p", "", ""},
         Strings(4),
         1},
        {"refused schemes leave the content empty",
         Data({"p"}, {1}, {"httpx://evil.example/p.png"}),
         {},
         1,
         {"p"},
         {""},
         1},
        {"not a children's game", Data({"p", "q"}, {2}), {}, 0, {"q"}, {""}, 0},
    };
    for (Case& c : cases) {
        auto record = HomeChildrenAdsData::SelectChildrenAdsContent(c.data, c.installed, c.minimumCount);
        // Both lists are optional, so they are checked before being dereferenced below.
        ASSERT_TRUE(record->alias && record->content) << c.name;
        EXPECT_EQ(*record->alias, c.alias) << c.name;
        EXPECT_EQ(*record->content, c.content) << c.name;
        EXPECT_EQ(record->countShow, c.countShow) << c.name;
    }
    // Without a rating the lists are present but empty, so a caller can read alias without meeting
    // a missing value.
    PopularityData none;
    auto empty = HomeChildrenAdsData::SelectChildrenAdsContent(none, {}, 3);
    EXPECT_TRUE(empty->alias->empty());
    EXPECT_EQ(empty->countShow, 0);
}

TEST_F(HomeChildrenAdsDataTest, TheRecordIsCachedPerVersionAndAnnounced) {
    auto data = std::make_shared<PopularityData>(Data({"x", "com.kwb.gorva", "y"}, {1}));
    // Runs parallel to rating. This app is the second entry, so its value 2 makes it a children's
    // game and is also the number of cards to show.
    data->isChildrens = std::vector<std::uint8_t>{0, 2, 0};
    PopularityRating rating;
    int announced = 0, lastCount = -1;
    HomeChildrenAdsData::OnDataUpdate.Add([&](std::shared_ptr<HomeChildrenAdsData> r) {
        ++announced;
        lastCount = r->countShow;
    });
    HomeChildrenAdsData::InitChildrenAds(data, rating);
    // Counted from 1: com.kwb.gorva has index 1 in the rating and so position 2.
    EXPECT_EQ(rating.positionInRatingList, 2);
    EXPECT_TRUE(HomeChildrenAdsData::isChildrenGame());
    EXPECT_EQ(HomeChildrenAdsData::StorageVersion(), 4);
    auto cached = HomeChildrenAdsData::Load();
    ASSERT_TRUE(cached);
    // x comes from promoted position 1 and is not repeated when the rating fills the second place.
    EXPECT_EQ(*cached->alias, (Strings{"x", "com.kwb.gorva"}));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(lastCount, 2);
    // The same version again: the cache stands.
    data->isChildrens = std::vector<std::uint8_t>{0, 0, 0};
    HomeChildrenAdsData::InitChildrenAds(data, rating);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(HomeChildrenAdsData::isChildrenGame());
    // A newer one rebuilds it; this app is no children's game any more.
    data->version = 5;
    HomeChildrenAdsData::InitChildrenAds(data, rating);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(lastCount, 0);
    EXPECT_FALSE(HomeChildrenAdsData::isChildrenGame());
    // Null data is logged and skipped, not dereferenced.
    HomeChildrenAdsData::InitChildrenAds(nullptr, rating);
    EXPECT_TRUE(logged("Initialization skipped because popularity data is null!"));
}

TEST_F(HomeChildrenAdsDataTest, ABrokenOrHostileCacheFileIsReadSafely) {
    const fs::path file = fs::path(HomeChildrenAdsData::GetStorageDataFolderPath()) / "AdsData.json";
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it. The lists differ in length and the count is far too high on purpose.
    std::ofstream(file) << R"({"alias":["a","b",""],"content":["u"],"countShow":99})";
    auto record = HomeChildrenAdsData::Load();
    ASSERT_TRUE(record);
    // 99 comes down to 2, the number of aliases that are not empty, and content grows from one
    // entry to three to match alias. Code that indexes both lists by card then stays in range.
    EXPECT_EQ(record->countShow, 2);
    EXPECT_EQ(record->content->size(), 3u);
    std::ofstream(file) << "{\"alias\":";
    // JSON that breaks off gives null and a log line instead of an exception.
    EXPECT_FALSE(HomeChildrenAdsData::Load());
    EXPECT_TRUE(logged("HomeChildrenAdsData: Read cache error:"));
    bool waited = false;
    // With no readable record the callback is not called but kept in OnDataUpdate, to be served by
    // a later announcement.
    HomeChildrenAdsData::LoadAsync([&](std::shared_ptr<HomeChildrenAdsData>) { waited = true; });
    EXPECT_FALSE(waited);
    EXPECT_FALSE(HomeChildrenAdsData::OnDataUpdate.empty());
}

TEST_F(HomeChildrenAdsDataTest, TheCardPictureIsAskedOfTheServerAndCached) {
    Loaded loaded = Download("com.kwb.colors", "");
    EXPECT_EQ(loaded.calls, 1);
    ASSERT_TRUE(loaded.icon);
    EXPECT_EQ(loaded.alias, "com.kwb.colors");
    // One delivery alone would not prove the signature; this shows the server never had to refuse
    // the hash.
    EXPECT_EQ(forbidden, 0);
    EXPECT_TRUE(fs::exists(KWB::ConstSettings::GetStorageIconPath("com.kwb.colors")));
    // The cached picture comes at once, then the downloaded one.
    HomeChildrenAdsData record;
    record.alias = Strings{"com.kwb.colors"};
    record.content = Strings{server.url("/pic.png")};
    int deliveries = 0;
    // Content is given, so the address need not be asked for. The first delivery comes inside this
    // call, from the picture cached above, and the second after the download.
    record.LoadContent(
        0, [&](const std::string&, std::shared_ptr<engine::Sprite> s) { deliveries += s ? 1 : 0; });
    EXPECT_EQ(deliveries, 1);
    EXPECT_TRUE(StepUntil([&] { return deliveries == 2; }));
}

TEST_F(HomeChildrenAdsDataTest, AnEmptyContentAnswerHidesTheCard) {
    Loaded loaded = Download("com.kwb.none", "");
    // The callback still runs, once and with a null picture; that is how a card learns it has
    // nothing to show.
    EXPECT_EQ(loaded.calls, 1);
    EXPECT_FALSE(loaded.icon);
}

TEST_F(HomeChildrenAdsDataTest, RefusedAnswersAndAliasesWriteNothing) {
    // The alias would lead out of the storage folder if used as a file name. The picture is
    // delivered all the same, but no .png may appear under the temporary folder.
    Loaded outside = Download("../../escape", "");
    EXPECT_EQ(outside.calls, 1); // shown from memory
    for (const auto& f : FilesUnder(tempDir()))
        EXPECT_NE(f.extension(), ".png") << f;

    // The query itself succeeds here; it is the address it returns that has no route, so the
    // failure comes from the second request.
    picture = "/missing.png";
    Loaded missing = Download("com.kwb.lost", "");
    EXPECT_EQ(missing.calls, 0);
    EXPECT_TRUE(logged("picture download failed: HTTP 404"));

    // The server still expects kSigning, so hashes made with another text are refused before an
    // address is given out.
    UseServices({{"promo_server_url", server.url("")}, {"allow_http", true}, {"home_ads_signing", "Wrong"}});
    Loaded unsigned_ = Download("com.kwb.colors", "");
    EXPECT_EQ(unsigned_.calls, 0);
    EXPECT_TRUE(logged("HomeChildrenAdsData: Can't get content URL from server. Error: HTTP 403"));

    UseServices({{"promo_server_url", server.url("")}, {"allow_http", true}});
    // The earlier downloads have already raised the counter, so the check is for no change, not
    // for zero.
    const int before = asked;
    Download("com.kwb.colors", "");
    EXPECT_EQ(asked, before); // no signing text: no request
}

} // namespace
