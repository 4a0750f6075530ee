// Touch detectors: drags pull objects, swipes become Up and Down, touches are logged, items are tapped by
// ray, points find objects, interface clicks become events.
#include "game/toolkit/DragDetector.h"
#include "game/toolkit/ItemScr.h"
#include "game/toolkit/MoveToPoint.h"
#include "game/toolkit/MyCanvasBlocker.h"
#include "game/toolkit/MyFirstTouch.h"
#include "game/toolkit/SwipeDetector.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;
using engine::gestures::Gesture;
using engine::gestures::SwipeDirection;
using engine::gestures::TouchManager;

// Drives the detectors through fed mouse input, through direct calls with a prepared gesture, or
// both, and checks the events and log lines that come out. Mouse input passes through the touch
// manager or a camera ray, so a main camera must exist before the objects under test. Events are
// collected in locals by handlers that each test adds.
class TouchDetectorsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
    }
    void Tap(float x, float y) {
        Input::FeedMousePosition({x, y});
        Input::FeedMouseButton(0, true);
        // Press and release need a frame each; fed together, the press would be overwritten before
        // it was read.
        Step();
        Input::FeedMouseButton(0, false);
        Step();
    }
    /// An item at the origin with a 3D box, named "Star".
    ItemScr* Item() {
        auto* g = GameObject::Create("Star");
        g->AddComponent<engine::SpriteRenderer>();
        // The box is what the camera ray hits; without a collider the item could not be tapped.
        g->AddComponent<engine::BoxCollider>();
        auto* item = g->AddComponent<ItemScr>();
        item->Name = "Star";
        return item;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(TouchDetectorsTest, EveryDragStepPullsEachDetectorAFifthOfTheWay) {
    std::vector<Vector3> before;
    std::vector<DragDetector*> detectors;
    // Subscribed before the detectors exist, so it runs ahead of their handlers and records the
    // positions from before the pull. The list is captured by reference and is filled below.
    TouchManager::OnDrag += [&](const Gesture&) {
        before.clear();
        for (auto* d : detectors)
            before.push_back(d->transform()->position());
    };
    for (Vector3 p : {Vector3(-3, 2, 1), Vector3(4, -1, 0)}) {
        auto* g = GameObject::Create("Follower");
        g->transform()->position(p);
        detectors.push_back(g->AddComponent<DragDetector>());
    }
    int steps = 0;
    // Subscribed last, so it runs after the detectors have moved and can compare the new positions
    // with the recorded ones.
    TouchManager::OnDrag += [&](const Gesture& g) {
        ++steps;
        Vector3 point = camera->ScreenToWorldPoint({g.position.x, g.position.y, 0});
        // Followers are drawn to the plane z = 0, so the one that starts at z 1 loses a fifth of
        // its depth a step too.
        point.z = 0;
        for (std::size_t i = 0; i < detectors.size(); ++i)
            EXPECT_EQ(detectors[i]->transform()->position(),
                      detectors[i]->enabled() ? Vector3::Lerp(before[i], point, 0.2f) : before[i]);
    };
    Input::FeedMousePosition({100, 100});
    Input::FeedMouseButton(0, true);
    Step();
    for (int i = 1; i <= 8; ++i) {
        Input::FeedMousePosition({100.f + 40 * float(i), 100.f + 20 * float(i)});
        Step();
    }
    Input::FeedMouseButton(0, false);
    Step();
    // Guards against an empty pass: the checks sit inside a handler, so with no drag events they
    // would never run.
    EXPECT_GE(steps, 6);
    EXPECT_EQ(countLogged("Drag"), 2 * steps); // one line per detector
    // Disabling must take the detector out of the dragging, and the handler above then expects its
    // position unchanged.
    detectors[0]->enabled(false);
    const Vector3 kept = detectors[0]->transform()->position();
    Input::FeedMouseButton(0, true);
    Step();
    Input::FeedMousePosition({600, 600});
    Step(2);
    EXPECT_EQ(detectors[0]->transform()->position(), kept);
}

TEST_F(TouchDetectorsTest, OnlyUpwardAndDownwardSwipesRaiseEventsButEveryOneIsLogged) {
    auto* detector = GameObject::Create("Swipes")->AddComponent<SwipeDetector>();
    // The detector's settings reach the shared touch manager when it starts, which takes a frame.
    Step();
    EXPECT_TRUE(TouchManager::doubleTapByTime());
    EXPECT_FLOAT_EQ(TouchManager::doubleTapTime(), 0.3f);
    EXPECT_FLOAT_EQ(TouchManager::swipeTolerance(), 0.85f);
    std::string raised;
    SwipeDetector::Up += [&] { raised += "U"; };
    SwipeDetector::Down += [&] { raised += "D"; };
    const std::pair<SwipeDirection, const char*> cases[] = {
        {SwipeDirection::Up, "U"},   {SwipeDirection::UpLeft, "U"},   {SwipeDirection::UpRight, "U"},
        {SwipeDirection::Down, "D"}, {SwipeDirection::DownLeft, "D"}, {SwipeDirection::DownRight, "D"},
        {SwipeDirection::Left, ""},  {SwipeDirection::Right, ""},     {SwipeDirection::None, ""},
        {SwipeDirection::Other, ""}};
    // The handler is called directly, so that directions that are hard to draw, such as None and
    // Other, are covered too. Diagonals count by their vertical part: UpLeft raises Up.
    for (const auto& [direction, expected] : cases) {
        raised.clear();
        Gesture g;
        g.swipe = direction;
        detector->OnSwipeEnd(g);
        EXPECT_EQ(raised, expected) << engine::EnumName(direction);
        EXPECT_TRUE(logged("Swipe in  " + engine::EnumName(direction)));
    }
    // A real swipe to the right through the touch manager.
    raised.clear();
    Input::FeedMousePosition({200, 300});
    Input::FeedMouseButton(0, true);
    Step();
    Input::FeedMousePosition({500, 310});
    Step();
    Input::FeedMouseButton(0, false);
    Step();
    // One line comes from the table above and one from the real swipe; 300 pixels right and 10 up
    // still count as Right.
    EXPECT_EQ(countLogged("Swipe in  Right"), 2);
    EXPECT_EQ(raised, "");
}

TEST_F(TouchDetectorsTest, TouchStartsAreLoggedWithTheirScreenPosition) {
    auto* touch = GameObject::Create("Touch")->AddComponent<MyFirstTouch>();
    Tap(640, 360.25f);
    // Coordinates are printed with one decimal: 360.25 lies exactly between two values and comes
    // out as 360.2.
    EXPECT_TRUE(logged("Touch in (640.0, 360.2)"));
    touch->enabled(false);
    Tap(10, 10);
    // The count stays at the one line from the first tap, because the disabled component logs
    // nothing.
    EXPECT_EQ(countLogged("Touch in "), 1);
}

TEST_F(TouchDetectorsTest, ATapOnTheItemRaisesItsNameUnlessAnotherColliderIsHitFirst) {
    ItemScr* item = Item();
    std::vector<std::string> taps;
    ItemScr::TappedObject += [&](std::string name, ItemScr* who) {
        taps.push_back(name);
        EXPECT_EQ(who, item);
    };
    Tap(640, 360);
    EXPECT_EQ(taps, std::vector<std::string>{"Star"});
    auto* blocker = GameObject::Create("Blocker");
    // At z -2 the blocker stands between the camera at -10 and the item at 0, so the ray meets it
    // first and the tap goes no further.
    blocker->transform()->position({0, 0, -2});
    blocker->AddComponent<engine::BoxCollider>();
    Tap(640, 360);
    EXPECT_EQ(taps.size(), 1u);
    blocker->layer(2); // "Ignore Raycast" is not in the item's mask
    Tap(640, 360);
    EXPECT_EQ(taps.size(), 2u);
    // Once Winner has begun, the item no longer raises its name, so the count stays at two.
    item->Winner(0.5f);
    Tap(640, 360);
    EXPECT_EQ(taps.size(), 2u);
    Step(64);
    // The celebration ends at local height 2 and double size, well within the frames stepped here.
    EXPECT_NEAR(item->transform()->localPosition().y, 2, 1e-4f);
    EXPECT_NEAR(item->transform()->localScale().x, 2, 1e-4f);
}

TEST_F(TouchDetectorsTest, ChangeToFadesOutSwapsThePictureAndFadesBackIn) {
    ItemScr* item = Item();
    // A position away from the origin makes the later reset to zero visible.
    item->transform()->localPosition({1, 1, 0});
    auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/UI/star_empty");
    ASSERT_NE(sprite, nullptr);
    item->ChangeTo(sprite);
    StepSeconds(0.3);
    // At 0.3 s the old picture is still fading out; the swap has to wait until it is gone.
    EXPECT_LT(item->Rend->color().a, 1);
    EXPECT_NE(item->Rend->sprite(), sprite);
    StepSeconds(0.3);
    // By 0.6 s the swap has happened, and name, position and scale have changed with it. The name
    // now follows the sprite, so later taps would report the new one.
    EXPECT_EQ(item->Rend->sprite(), sprite);
    EXPECT_EQ(item->Name, sprite->name());
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(item->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // 1.2 s in total covers both halves of the fade, so the new picture is fully opaque.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(item->Rend->color().a, 1);
}

TEST_F(TouchDetectorsTest, TheHintFingerShowsForOneAndAHalfSecondsWithoutRestarting) {
    ItemScr* item = Item();
    auto* finger = GameObject::Create("Finger");
    finger->SetActive(false);
    item->Finger = finger;
    item->ShowFinger();
    EXPECT_TRUE(finger->activeSelf());
    StepSeconds(1.0);
    // A second call while the finger is showing is ignored. If it restarted the time, the finger
    // would stay until 2.5 s instead of being gone at 1.6 s.
    item->ShowFinger();
    StepSeconds(0.6);
    EXPECT_FALSE(finger->activeSelf());
    // The flag must clear along with the finger, since it marks the hint as showing.
    EXPECT_FALSE(item->isFingerShown);
}

TEST_F(TouchDetectorsTest, PointsFindObjectsOnLayerZeroAndCanvasClicksBecomeEvents) {
    auto* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider2D>()->size({4, 4});
    auto* other = GameObject::Create("Other");
    other->layer(3);
    other->transform()->position({5, 0, 0});
    other->AddComponent<engine::BoxCollider2D>()->size({4, 4});
    Step();
    EXPECT_EQ(MoveToPoint::CheckPoint({1, 1}), ground);
    // The other box spans x 3 to 7 and does contain the point, so its layer 3 is the reason
    // nothing is found.
    EXPECT_EQ(MoveToPoint::CheckPoint({5, 0}), nullptr);
    auto* blocker = GameObject::Create("Blocker", true)->AddComponent<MyCanvasBlocker>();
    int clicks = 0;
    blocker->OnClick += [&] { ++clicks; };
    engine::PointerEventData e;
    blocker->OnPointerClick(e);
    // Action raises the same event as a pointer click, so code can trigger the click without any
    // pointer data.
    blocker->Action();
    EXPECT_EQ(clicks, 2);
}

} // namespace
