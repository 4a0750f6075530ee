// The game's scene offers and banner table: which scenes are left without an interstitial, where the screen
// never sleeps, and the banner's visibility and corner for every scene of the game.
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "game/flow/BannerRules.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/HomeAdsOffer.h"
#include "game/flow/InterstitialAdsOffer.h"
#include "game/flow/RateMeOffer.h"
#include "game/flow/Scenes.h"
#include "game/flow/SleeplessSceneOffer.h"

#include <set>
#include <string>

namespace {

using namespace KWB;
using KWB::ADS::AdPosition;
using KWB::ADS::BannerRules;

// Adds nothing to EngineFixture but a name of its own. The offers and BannerRules are asked
// directly, without loading a scene, and a test whose answer depends on the game state creates the
// C_Game_Controller itself.
class OfferRulesTest : public engine::testing::EngineFixture {};

TEST_F(OfferRulesTest, BannerOverEveryScene) {
    // Spelling and case matter here, because the names are compared as exact strings:
    // "PlaygroundSky" and "PlayGroundSpace" differ in the G.
    const std::set<std::string> hidden = {"KWB_Splash", "MainMenu",      "RateMeScene", "HomeADSBox",
                                          "Intro",      "PlaygroundSky", "AllFight",    "PlayGroundSpace",
                                          "CatScene",   "DressUp"};
    const std::set<std::string> left = {"DressOff", "RoadMylt"};
    for (auto& [value, name] : engine::EnumTable<Scenes>()) {
        SCOPED_TRACE(name);
        const std::string scene(name);
        // With a start position of 0, rfind can match at index 0 only, so this is a prefix test:
        // "Fight_Meteor" is a fight and "AllFight" is not.
        const bool fight = scene.rfind("Fight_", 0) == 0;
        EXPECT_EQ(BannerRules::IsVisibleOnScene(scene), !hidden.contains(scene));
        // Emptied right before the position is asked, so that the log check below sees this
        // scene's line and not one left by the previous scene.
        clearLog();
        const AdPosition pos = BannerRules::GetPositionOnScene(scene);
        // Corner and visibility are separate answers: PlaygroundSky is hidden yet still has the
        // right corner, while a hidden scene such as Intro falls through to the centre.
        const AdPosition want = left.contains(scene)                ? AdPosition::Bottom_Left
                                : fight || scene == "PlaygroundSky" ? AdPosition::Bottom_Right
                                                                    : AdPosition::Bottom_Centered;
        EXPECT_EQ(pos, want);
        // Checked in both directions: a centred answer must log this line, and a corner answer
        // must not.
        EXPECT_EQ(logged("BANNER POSITION: Bottom_Centered"), want == AdPosition::Bottom_Centered);
    }
    // A name outside the table gets the defaults, a visible banner at the bottom centre.
    EXPECT_EQ(BannerRules::GetPositionOnScene("Elsewhere"), AdPosition::Bottom_Centered);
    EXPECT_TRUE(BannerRules::IsVisibleOnScene("Elsewhere"));
}

TEST_F(OfferRulesTest, InterstitialIsNotAskedLeavingTheMenuOrAfterARewardedAd) {
    SceneManagement::InterstitialAdsOffer offer;
    EXPECT_EQ(offer.priority(), -300);
    for (const char* s : {"MainMenu", "RateMeScene", "HomeADSBox"})
        EXPECT_FALSE(offer.CanBeShown(s)) << s;
    EXPECT_TRUE(offer.CanBeShown("Intro"));
    // Before this line there is no controller and "Intro" is allowed. The same offer object is
    // then asked again, so its answer must follow the controller's current rewardedShown.
    auto* game = engine::GameObject::Create("Game")->AddComponent<C_Game_Controller>();
    game->rewardedShown = true;
    EXPECT_FALSE(offer.CanBeShown("Intro"));
    game->rewardedShown = false;
    EXPECT_TRUE(offer.CanBeShown("Intro"));
}

TEST_F(OfferRulesTest, SleepTimeoutPerTargetAndUntouchedBySameSceneChange) {
    SceneManagement::SleeplessSceneOffer offer;
    EXPECT_EQ(offer.priority(), 80);
    struct Case {
        const char* from;
        const char* to;
        int before;
        int after;
    };
    constexpr int never = engine::SleepTimeout::NeverSleep;
    // The first three cases change the timeout according to the target scene. The last two start
    // from the value that their target would replace, 60 for RoadMylt and never for Intro, so an
    // offer that ignored the equal names would be caught.
    for (const Case c : {Case{"Intro", "RoadMylt", 60, never}, Case{"Intro", "CatScene", 60, never},
                         Case{"RoadMylt", "Intro", never, 60}, Case{"RoadMylt", "RoadMylt", 60, 60},
                         Case{"Intro", "Intro", never, never}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        engine::Screen::sleepTimeout = c.before;
        // The reply is Skipped in every case: the timeout is set as a side effect of being asked.
        EXPECT_EQ(offer.TryShow(c.from, c.to), OfferReply::Skipped);
        EXPECT_EQ(engine::Screen::sleepTimeout, c.after);
    }
}

TEST_F(OfferRulesTest, RateMeAfterTheThirdAndEighthFightAndHomeAdsOnlyWhenForced) {
    RateMePlugin::RateMeOffer rate;
    EXPECT_EQ(rate.priority(), 50);
    EXPECT_EQ(rate.OfferScene(), "RateMeScene");
    EXPECT_EQ(rate.ScenesList()->size(), 14u);
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(RateMePlugin::RateMeOffer::IsRateMeCount(n), n == 3 || n == 8) << n;
    auto* game = engine::GameObject::Create("Game")->AddComponent<C_Game_Controller>();
    game->CountFightScenes = 2;
    EXPECT_FALSE(rate.CanBeShown("Fight_Meteor"));
    // 2 and 4 lie on either side of the matching count 3, so a check for "at least three" would
    // fail here.
    game->CountFightScenes = 4;
    EXPECT_FALSE(rate.CanBeShown("Fight_Meteor"));

    PopularNotify::HomeAdsOffer home;
    EXPECT_EQ(home.priority(), -100);
    EXPECT_EQ(home.OfferScene(), "HomeADSBox");
    // While nothing forces the offer, its scene list is empty and it does not count as valid.
    EXPECT_FALSE(home.is_force_show());
    EXPECT_TRUE(home.ScenesList()->empty());
    EXPECT_FALSE(home.IsValid());
}

} // namespace
