// The swipe recogniser: one direction per press from the angle table, clicks and double clicks.
#include "game/toolkit/Swipe.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <string>

namespace {

using engine::Input;
using engine::Vector2;
using Fennrow::Swipe;

// Feeds mouse positions and button states frame by frame and records what the recogniser raises as
// a string of letters, so that order and count are checked together. U, D, L and R are swipes, v a
// press, ^ a release, c a single click and 2 a double click. Input is read once a frame, so each
// helper ends with a Step.
class SwipeTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        swipe = engine::GameObject::Create("Swipe")->AddComponent<Swipe>();
        Swipe::OnSwipeUp += [this] { seen += "U"; };
        Swipe::OnSwipeDown += [this] { seen += "D"; };
        Swipe::OnSwipeLeft += [this] { seen += "L"; };
        Swipe::OnSwipeRight += [this] { seen += "R"; };
        Swipe::OnSwipeMouseDown += [this](engine::Vector3) { seen += "v"; };
        Swipe::OnSwipeMouseUP += [this](engine::Vector3) { seen += "^"; };
        Swipe::OnMouseClickUp += [this](engine::Vector3) { seen += "c"; };
        Swipe::OnMouseDoubleClick += [this](engine::Vector3) { seen += "2"; };
    }
    void Press(Vector2 at) {
        // The position is fed before the button, so the press is seen at its new place and not as
        // a drag from the old one.
        Input::FeedMousePosition(at);
        Input::FeedMouseButton(0, true);
        Step();
    }
    void MoveTo(Vector2 at) {
        Input::FeedMousePosition(at);
        Step();
    }
    void Release() {
        Input::FeedMouseButton(0, false);
        Step();
    }
    void Tap() {
        Press({400, 300});
        Release();
    }
    Swipe* swipe = nullptr;
    std::string seen;
};

TEST_F(SwipeTest, TheAngleTableGivesAtMostOneSwipePerPress) {
    struct Case {
        Vector2 drag;
        const char* swipes;
    };
    // Angles follow from dy/dx: (3, 40) is 85.7 degrees and counts as up, (-0.5, 40) is -89.3 and
    // (0, 40) is 90, and neither gives a swipe. The 45 degrees of (5, 5) also give none.
    const Case cases[] = {{{30, 5}, "R"},  {{3, 40}, "U"},   {{-3, 40}, "U"},   {{-0.5f, 40}, ""},
                          {{-30, 5}, "L"}, {{3, -40}, "D"},  {{-3, -40}, "D"},  {{0, 40}, ""},
                          {{20, 40}, "U"}, {{-20, 40}, "U"}, {{-20, -40}, "D"}, {{5, 5}, ""}};
    for (const Case& c : cases) {
        const Vector2 start{600, 300};
        Press(start);
        // Drops the v of this press and the letters of the previous release, leaving just the
        // swipes to compare.
        seen.clear();
        MoveTo(start + c.drag);
        MoveTo(start + c.drag * 2); // moving on changes nothing
        EXPECT_EQ(seen, c.swipes) << c.drag.x << ", " << c.drag.y;
        Release();
        // 30 frames are about 0.47 s, past the double click window, so the cases do not run into
        // each other.
        Step(30);
    }
}

TEST_F(SwipeTest, ARightSwipeComesAtTheFirstFramePastTenPixels) {
    Press({100, 100});
    // (6, 1) from the press is still under ten pixels, while the next point, (12, 2), is past it.
    MoveTo({106, 101});
    EXPECT_EQ(seen, "v");
    MoveTo({112, 102});
    EXPECT_EQ(seen, "vR");
    // The sharp turn upward must not add a U, since this press has already given its swipe.
    MoveTo({112, 200});
    Release();
    EXPECT_EQ(seen, "vR^"); // released far away: no click
}

TEST_F(SwipeTest, ClicksWithinThreeTenthsOfASecondAreDoubleClicks) {
    // Half a second passes first, so that the first tap falls outside the 0.3 s window and is a
    // single click.
    Step(32);
    Tap();
    EXPECT_EQ(seen, "v^c");
    Step(12); // about 0.2 s after that click
    Tap();
    Step(12);
    Tap();
    // The third tap comes 28 frames (0.44 s) after the first but 14 frames (0.22 s) after the
    // second. It is double as well, so the window is measured from the latest click, and 2
    // replaces c instead of joining it.
    EXPECT_EQ(seen, "v^cv^2v^2");
    EXPECT_LT(swipe->clickTimer, 0.1f);
}

TEST_F(SwipeTest, TheFirstClickSoonAfterTheStartIsADoubleClick) {
    // Five frames plus the two of the tap are about 0.11 s, and the timer runs from the start, so
    // no earlier click is needed for a double one.
    Step(5);
    Tap();
    EXPECT_EQ(seen, "v^2");
}

TEST_F(SwipeTest, AnglesAreInDegreesBetweenMinusAndPlusNinety) {
    EXPECT_NEAR(Swipe::GetAngle({0, 0}, {-3, 40}), -85.71f, 0.01f);
    EXPECT_FLOAT_EQ(Swipe::GetAngle({0, 0}, {0, 5}), 90);
    // Two equal points give 0 and not the undefined result of 0/0.
    EXPECT_FLOAT_EQ(Swipe::GetAngle({0, 0}, {0, 0}), 0);
}

} // namespace
