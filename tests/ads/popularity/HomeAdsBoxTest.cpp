// The home-ads box scene on the test clock: the tap block, the way out of a game that is not a children's
// game, and in a children's game the cards, their flip and the one store visit.
#include "ads/popularity/HomeAdsBox.h"
#include "ads/popularity/HomeAdsChildrenElem.h"
#include "ads/popularity/HomeChildrenAdsData.h"
#include "ads/popularity/HomeChildrenBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Texture2DUtils.h"
#include "framework/ui/PointerClickHandler.h"

#include <filesystem>
#include <limits>

namespace {

using KWB::PopularNotify::HomeAdsBox;
using KWB::PopularNotify::HomeAdsChildrenElem;
using KWB::PopularNotify::HomeChildrenAdsData;
using KWB::PopularNotify::HomeChildrenBox;

// Tests call ChildrenGame first when they want cards, then Enter, and from there move the clock by
// hand. Store visits end up in opened and exits from the box in closed.
class HomeAdsBoxTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> opened;
    HomeAdsBox* box = nullptr;
    int closed = 0;
    engine::PointerEventData tap;

    void TearDown() override {
        // The launcher captures this fixture, so it is taken out before the fixture goes away.
        engine::UrlOpener::SetLauncher(nullptr);
        EngineFixture::TearDown();
    }
    void Enter() {
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            // Keeps the last argument of the launch command, where the tests look for the address,
            // and returns true so the opening counts as a success without starting a real program.
            opened.push_back(argv.back());
            return true;
        });
        engine::SceneManager::LoadScene("HomeADSBox");
        // The scene gets two frames before the box is looked up.
        Step(2);
        box = engine::Object::FindObjectOfType<HomeAdsBox>();
        // Leaves Enter but not the calling test when the box is missing.
        ASSERT_TRUE(box);
        box->OnClosed = [this] { ++closed; };
    }
    // Has to run before Enter, so that the record and the pictures are there when the scene loads.
    void ChildrenGame() {
        HomeChildrenAdsData::isChildrenGame(true);
        HomeChildrenAdsData record;
        // Three entries with an empty last one and countShow 2: the box is expected to make two
        // cards, not three.
        record.alias = std::vector<std::string>{"com.kwb.colors", "com.kwb.puzzles", ""};
        record.content = std::vector<std::string>{"", "", ""};
        record.countShow = 2;
        record.Save();
        auto icon = engine::Texture2D::Solid("icon", 4, 4, 20, 200, 90, 255);
        // The same plain picture is cached for both aliases, so the cards can be filled without a
        // server.
        for (const char* alias : {"com.kwb.colors", "com.kwb.puzzles"})
            KWB::Texture2DUtils::CacheLikeIconFor(alias, *icon);
    }
};

// The first tap comes at 0.5 s and is ignored; the second at 1.1 s is taken. Taking it sets
// delayTime to the largest float, which is how the test sees that later taps are locked out.
TEST_F(HomeAdsBoxTest, TapsWithinASecondAreIgnoredAndTheBoxOpensOnce) {
    Enter();
    StepSeconds(0.5);
    box->OnPointerClick(tap);
    EXPECT_LT(box->delayTime(), std::numeric_limits<float>::max());
    EXPECT_FALSE(box->IsInvoking("SwitchToNextScene"));
    StepSeconds(0.6);
    box->OnPointerClick(tap);
    EXPECT_EQ(box->delayTime(), std::numeric_limits<float>::max());
    EXPECT_TRUE(box->IsInvoking("SwitchToNextScene"));
    StepSeconds(0.5);
    box->OnPointerClick(tap); // a second tap changes nothing
    StepSeconds(0.8);         // 1.3 s after the first tap
    // The scene change is timed from the accepted tap: nothing yet after 0.5 + 0.8 = 1.3 s, closed
    // once at 1.5 s. The extra tap at 0.5 s neither restarts the wait nor adds a second close.
    EXPECT_EQ(closed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(logged("HomeAdsBox: no scene is waiting; the first scene follows"));
}

TEST_F(HomeAdsBoxTest, AChildrensGameShowsCardsAndOpensOneStore) {
    ChildrenGame();
    Enter();
    auto* cards = engine::Object::FindObjectOfType<HomeChildrenBox>();
    ASSERT_TRUE(cards);
    StepSeconds(1.1);
    box->OnPointerClick(tap);
    StepSeconds(1.1);
    // The container is still hidden 1.1 s after the tap and visible at 1.3 s, so the cards appear
    // between the two.
    EXPECT_FALSE(cards->gamesContainer->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(cards->gamesContainer->gameObject()->activeSelf());
    ASSERT_EQ(cards->elements().size(), 2u);
    HomeAdsChildrenElem* first = cards->elements()[0].get();
    HomeAdsChildrenElem* second = cards->elements()[1].get();
    EXPECT_FALSE(first->button->interactable()); // locked while the cards grow
    StepSeconds(1.6);
    EXPECT_TRUE(first->button->interactable());

    // A card takes two clicks: the first turns it over and opens no address, the second, once it
    // is open, goes to the store.
    first->OnPointerClick(); // flips open
    StepSeconds(0.6);
    EXPECT_TRUE(first->isOpen());
    EXPECT_TRUE(opened.empty());
    first->OnPointerClick(); // the store
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(first->targetAlias()), std::string::npos) << opened[0];
    // The second card can still be turned over after the store visit; it is its store click that
    // is ignored, so opened stays at 1.
    second->OnPointerClick();
    StepSeconds(0.6);
    ASSERT_TRUE(second->isOpen());
    second->OnPointerClick(); // one store visit per box
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(closed, 0);

    // Every card is open: a tap on the blocker leaves.
    auto* blocker = cards->blocker->GetComponent<KWB::PointerClickHandler>();
    ASSERT_TRUE(blocker);
    // The blocker is the way out in a children's game: closed was still 0 after the store visit
    // and becomes 1 with this click.
    blocker->Click(nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(HomeAdsBoxTest, AChildrensGameWithNothingToShowGoesOn) {
    HomeChildrenAdsData::isChildrenGame(true);
    Enter(); // no record yet: the cards wait for it
    StepSeconds(1.1);
    box->OnPointerClick(tap);
    StepSeconds(1.3);
    // At 1.3 s the box is still waiting for a record; with none by 3.3 s after the tap it closes
    // by itself, so the player is not stuck.
    EXPECT_EQ(closed, 0);
    StepSeconds(2.0); // 2 s after the chest closed without data
    EXPECT_EQ(closed, 1);
}

TEST_F(HomeAdsBoxTest, CardsWhoseGamesNeverArriveStillLeaveAWayOut) {
    ChildrenGame();
    // Takes away the pictures ChildrenGame has just cached. It must happen before Enter, or the
    // cards could still find them.
    std::filesystem::remove_all(engine::Paths::persistentDataPath() / "KWBPromo"); // no pictures, no server
    Enter();
    auto* cards = engine::Object::FindObjectOfType<HomeChildrenBox>();
    StepSeconds(1.1);
    box->OnPointerClick(tap);
    StepSeconds(1.3);
    // The click handler is added to the blocker after the growth, so its absence at 1.3 s means a
    // tap cannot leave yet. By 2.9 s it is there, even though no card got a picture.
    EXPECT_FALSE(cards->blocker->GetComponent<KWB::PointerClickHandler>()); // still growing
    StepSeconds(1.6);
    auto* blocker = cards->blocker->GetComponent<KWB::PointerClickHandler>();
    ASSERT_TRUE(blocker);
    blocker->Click(nullptr);
    EXPECT_EQ(closed, 1);
}

} // namespace
