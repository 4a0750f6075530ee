// The card strip's snapping and arrows over a canvas of its own.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/intro/BossCards.h"

#include <gtest/gtest.h>

namespace {

// Builds the strip by hand, without the hub or a game state. Tests move it with SetToObj, which
// takes the panel's x position and not a card index, and then step so that the strip can react.
class ScrollingPanelTest : public engine::testing::EngineFixture {
protected:
    /// A canvas with the strip of `count` cards 410 apart, the centre mark at `centerX` and both arrows.
    ScrollingPanel* Make(int count, float centerX = 0) {
        auto* canvas = engine::GameObject::Create("Canvas", true);
        canvas->AddComponent<engine::Canvas>();
        auto* root = engine::GameObject::Create("Strip", canvas->transform(), true);
        // Kept inactive while it is put together, so ScrollingPanel does not start before its
        // panel, cards, centre mark and arrows are set.
        root->SetActive(false);
        auto* s = root->AddComponent<ScrollingPanel>();
        auto* panel = engine::GameObject::Create("Panel", root->transform(), true);
        s->panel = static_cast<engine::RectTransform*>(panel->transform());
        for (int i = 0; i < count; ++i) {
            auto* item = engine::GameObject::Create("Card", panel->transform(), true);
            // Card i lies at x = 410 * i, so the panel has to stand at -410 * i to bring that card
            // to a centre mark at 0.
            static_cast<engine::RectTransform*>(item->transform())->anchoredPosition({410.0f * i, 0});
            s->items.push_back(item);
        }
        auto* center = engine::GameObject::Create("Center", root->transform(), true);
        static_cast<engine::RectTransform*>(center->transform())->anchoredPosition({centerX, 0});
        s->center = center->transform();
        s->btnLeft = engine::GameObject::Create("Left", root->transform(), true);
        s->btnRight = engine::GameObject::Create("Right", root->transform(), true);
        root->SetActive(true);
        Step(); // Start: the strip without a game state is placed at once
        return s;
    }
    static float X(ScrollingPanel* s) { return s->panel->anchoredPosition().x; }
};

TEST_F(ScrollingPanelTest, TheCardNearestTheCentreWinsAndATieTakesTheHigherIndex) {
    // The mark at 205 is halfway between card 0 at 0 and card 1 at 410. Both are 205 away, and
    // index 1 has to win.
    auto* s = Make(14, 205);
    s->SetToObj(0);
    Step();
    EXPECT_EQ(s->objDistance, 410);
    EXPECT_EQ(s->minObjNum, 1);
    // Card 1 of 14 has neighbours on both sides, so both arrows show.
    EXPECT_TRUE(s->btnLeft->activeSelf());
    EXPECT_TRUE(s->btnRight->activeSelf());
}

TEST_F(ScrollingPanelTest, ADragBeyondTheStripSnapsBackToTheNearestCard) {
    auto* s = Make(14);
    s->SetToObj(0);
    Step();
    s->StartDrag();
    // The last card, index 13, is centred at -5330, so -5400 is 70 past the end. OnDrag brings the
    // panel back to -5330 while the drag is still going on.
    s->SetToObj(-5400);
    Step();
    s->OnDrag();
    EXPECT_FLOAT_EQ(X(s), -410.0f * 13);
    s->EndDrag();
    // From the last card, 13, one tap to the left leads to 12, which shows that the index followed
    // the drag.
    s->ToLeftScrollTap();
    EXPECT_EQ(s->indexItem, 12);
}

TEST_F(ScrollingPanelTest, WithFewerThanTwoCardsItLogsOnceAndNeitherSnapsNorShowsArrows) {
    auto* s = Make(1);
    // The single card would be centred at 0, so a panel still at -300 after all the steps shows
    // that nothing snapped, not even after the arrow tap.
    s->SetToObj(-300);
    // Switched off by hand, so a strip that went on updating its arrows could turn it back on.
    s->btnLeft->SetActive(false);
    Step(30);
    s->ToRightScrollTap();
    Step(30);
    EXPECT_FLOAT_EQ(X(s), -300.0f);
    EXPECT_FALSE(s->btnLeft->activeSelf());
    // The message is logged once, although the strip is stepped more than sixty times.
    EXPECT_EQ(countLogged("ScrollingPanel: 1 items"), 1);
}

// The hub's own strip: a drag over the cards moves the panel while ScrollingPanel holds its snapping, and
// the release snaps it to the nearest card.
class HubStripTest : public engine::testing::EngineFixture {};

TEST_F(HubStripTest, DraggingTheCardsMovesTheStripAndTheReleaseSnapsToACard) {
    RestartWith(sourceAssets());
    engine::SceneManager::LoadFirstScene("Intro");
    Step();
    // Mouse input is fed here instead of calling StartDrag and OnDrag, so the scene gets an
    // EventSystem to pass the pointer on.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* cards = engine::GameObject::Find("Cards");
    ASSERT_NE(cards, nullptr);
    // Looked up through its parent's transform because the panel is not active yet; it is switched
    // on just below.
    auto* stripTr = cards->transform()->Find("BossesScrollPanel");
    ASSERT_NE(stripTr, nullptr);
    auto* strip = stripTr->gameObject();
    strip->SetActive(true);
    StepSeconds(4); // the first showing slides in
    auto* s = strip->GetComponent<ScrollingPanel>();
    ASSERT_NE(s, nullptr);
    const float start = s->panel->anchoredPosition().x;
    ASSERT_NEAR(start, 0, 1);

    using engine::Input;
    Input::FeedMousePosition({900, 400});
    Input::FeedMouseButton(0, true);
    Step();
    // Moves the held pointer from 900 to 400 in steps of 50. The strip must follow by more than
    // 300 of those 500, which leaves room for a drag that starts a little late.
    for (int i = 1; i <= 10; ++i) {
        Input::FeedMousePosition({900.f - 50 * float(i), 400});
        Step();
    }
    EXPECT_TRUE(s->drugging);
    EXPECT_LT(s->panel->anchoredPosition().x, start - 300);
    Input::FeedMouseButton(0, false);
    Step();
    EXPECT_FALSE(s->drugging);
    StepSeconds(4);
    const float x = s->panel->anchoredPosition().x;
    // After the release the panel must rest on a card: for card 1 that is x = -410, within 2.
    EXPECT_NEAR(x, -410.0f * float(s->minObjNum), 2);
    // A shift of over 300 is past the halfway point of 205 between two cards, so the strip may not
    // fall back to card 0.
    EXPECT_GE(s->minObjNum, 1);
}

} // namespace
