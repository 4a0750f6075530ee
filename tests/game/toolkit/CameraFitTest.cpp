// Camera and screen fit: the bounded drag and flick of the camera, aspect fitting, background cover and
// alignment to the view.
#include "game/toolkit/BackgroundScaler.h"
#include "game/toolkit/CameraAspectBehaviour.h"
#include "game/toolkit/CameraObserve.h"
#include "game/toolkit/GR_Alignment.h"
#include "game/toolkit/Resize.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;

// The numbers in these tests rest on two scales. At 720 pixels for 10 units, one unit is 72
// pixels, and one Step is 1/64 s, so a drag over 16 frames lasts 0.25 s.
class CameraFitTest : public engine::testing::EngineFixture {
protected:
    /// A 1280 x 720 screen shows 17.78 x 10 units at size 5; the sky tile is 10.24 x 10.4.
    engine::SpriteRenderer* Sky(const char* name, Vector3 scale = {1, 1, 1}) {
        auto* g = GameObject::Create(name);
        g->transform()->localScale(scale);
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite(engine::Resources::Load<engine::Sprite>("Sprites/City/sky"));
        return r;
    }
    CameraObserve* Observer(bool onlyX = false) {
        // Stretched four times, the tile is 40.96 units wide and spans x from -20.48 to 20.48,
        // which leaves room to scroll sideways. Its height of 10.4 exceeds the view's 10 by only
        // 0.4.
        auto* area = Sky("Area", {4, 1, 1});
        auto* g = GameObject::Create("Main Camera");
        g->tag("MainCamera");
        // The object stays inactive until the borders and offsets are assigned, because the
        // observer works out its limits when it starts. Its tag is also set by then.
        g->SetActive(false);
        g->transform()->position({0, 0, -10});
        g->AddComponent<engine::Camera>();
        auto* o = g->AddComponent<CameraObserve>();
        o->Borders = area;
        o->UpOffset = o->DownOffset = 0;
        o->onlyXScroll = onlyX;
        g->SetActive(true);
        Step(2); // the start's recorded press is released
        return o;
    }
    // This only queues the input; the observer sees the press at the next Step.
    static void Press(float x, float y) {
        Input::FeedMousePosition({x, y});
        Input::FeedMouseButton(0, true);
    }
    /// Drags from x0 to x1 (screen pixels, at height y) over `frames` frames, then releases.
    void Drag(float x0, float x1, float y0, float y1, int frames) {
        // The press gets a frame of its own at the starting point, so the observer records where
        // the drag began before the pointer moves. The release is fed together with the last
        // position, so that final movement and the release arrive in one frame.
        Press(x0, y0);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::FeedMousePosition(
                {x0 + (x1 - x0) * float(i) / float(frames), y0 + (y1 - y0) * float(i) / float(frames)});
            if (i == frames) Input::FeedMouseButton(0, false);
            Step();
        }
    }
    static engine::Camera* Cam(GameObject* g) { return g->GetComponent<engine::Camera>(); }
};

TEST_F(CameraFitTest, TheStartPlacesTheCameraInsideTheBordersAtDepthMinusTen) {
    CameraObserve* o = Observer();
    // The limit is the area's left edge plus half the view's width plus the left offset of 2,
    // which the observer keeps by default: -20.48 + 8.8889 + 2 = -9.5911. Vertically, with both
    // offsets at 0, it is 5.2 - 5 = 0.2.
    EXPECT_NEAR(o->_minBorders.x, -20.48f + 8.8889f + 2, 1e-3f);
    EXPECT_NEAR(o->_maxBorders.y, 0.2f, 1e-3f);
    EXPECT_FALSE(o->_beginPressViewportPos.has_value());
    EXPECT_EQ(o->transform()->position(), Vector3(0, 0, -10));
    EXPECT_EQ(CameraObserve::instance.get(), o);
}

TEST_F(CameraFitTest, AQuickReleaseFlicksTheCameraOnAndSlowsDown) {
    CameraObserve* o = Observer();
    // 0.375 of the viewport to the left in 0.25 s: the grabbed point stays under the finger, then a flick
    // of 0.375 / 0.25 x 2 = 3 to the right.
    Drag(800, 320, 360, 360, 16);
    // The pointer went 480 pixels to the left, so the camera goes 480 / 72 = 6.667 units to the
    // right.
    EXPECT_NEAR(o->transform()->position().x, 480 / 72.f, 1e-3f);
    EXPECT_NEAR(o->_acceleration, 3, 1e-4f);
    EXPECT_FALSE(o->IsScrollingNow);
    float x = o->transform()->position().x;
    // This models the slowdown: a frame moves the camera by speed / 64, then the speed drops to
    // 0.8 of itself. After twelve drops it is 3 x 0.8^12 = 0.206, still above 0.2, and after
    // thirteen it is 0.165, so the camera moves for 13 frames and then rests.
    float speed = 3;
    for (int i = 0; i < 30; ++i) {
        Step();
        const float moved = o->transform()->position().x - x;
        EXPECT_NEAR(moved, speed > 0.2f ? speed / 64 : 0.f, 1e-4f) << i;
        if (speed > 0.2f) speed *= 0.8f;
        x = o->transform()->position().x;
        EXPECT_EQ(o->transform()->position().z, -10);
    }
}

TEST_F(CameraFitTest, ASlowReleaseDoesNotFlickAndOnlyXScrollKeepsTheHeight) {
    CameraObserve* o = Observer(true);
    // The pointer also climbs 200 pixels, which onlyXScroll must ignore. The drag lasts longer
    // than the 0.25 s one that did flick, so no speed may remain at the release.
    Drag(800, 320, 300, 500, 20); // 0.3125 s
    EXPECT_EQ(o->_acceleration, 0);
    EXPECT_EQ(o->transform()->position().y, 0);
    // A drag of less than 0.01 units moves nothing while held.
    const float x = o->transform()->position().x;
    Press(640, 360);
    Step();
    // Half a pixel is 0.5 / 72 = 0.0069 units, just under the 0.01 threshold, so it must not count
    // as scrolling either.
    Input::FeedMousePosition({640.5f, 360});
    Step();
    EXPECT_EQ(o->transform()->position().x, x);
    EXPECT_FALSE(o->IsScrollingNow);
}

TEST_F(CameraFitTest, APressOverTheInterfaceMovesNothing) {
    CameraObserve* o = Observer();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = GameObject::Create("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* panel = GameObject::Create("Panel", canvas->transform(), true);
    static_cast<engine::RectTransform*>(panel->transform())->sizeDelta({4000, 4000});
    panel->AddComponent<engine::Image>();
    Step();
    // This is asserted first so that the stillness below is due to the panel and not to a press
    // that was never noticed. The panel's 4000 x 4000 covers the whole screen, and without it the
    // 500 pixel drag would move the camera by about 6.9 units.
    ASSERT_TRUE(CameraObserve::IsPointerOverUIObject());
    Input::FeedMousePosition({800, 360});
    Input::FeedMouseButton(0, true);
    Step();
    Input::FeedMousePosition({300, 360});
    Step(3);
    EXPECT_EQ(o->transform()->position().x, 0);
    EXPECT_FALSE(o->_beginPressViewportPos.has_value());
    EXPECT_FALSE(o->IsScrollingNow);
}

TEST_F(CameraFitTest, AReversedRangeClampsToTheLowerBoundWhenBelowItElseTheUpper) {
    EXPECT_EQ(engine::Mathf::Clamp(-5.f, 1.f, -1.f), 1.f);
    // With the bounds reversed, 0 is both below the lower bound 1 and above the upper bound -1.
    // The lower bound is tested first, so the result is 1. The order matters for the camera, whose
    // limits can cross in the same way.
    EXPECT_EQ(engine::Mathf::Clamp(0.f, 1.f, -1.f), 1.f);
    EXPECT_EQ(engine::Mathf::Clamp(5.f, 1.f, -1.f), -1.f);
    EXPECT_EQ(engine::Mathf::Clamp(0.5f, 0.f, 1.f), 0.5f);
    CameraObserve* o = Observer();
    // The lower limit becomes -20.48 + 8.8889 + 12 = 0.409 and the upper one -0.409, so they have
    // crossed. The limits are not recomputed when an offset changes, hence the explicit
    // CalculateBorders call.
    o->LeftOffset = o->RightOffset = 12; // the area is now narrower than the view
    o->CalculateBorders();
    EXPECT_GT(o->_minBorders.x, o->_maxBorders.x);
    // Moving the pointer 40 pixels to the right takes the camera about 0.56 units to the left,
    // below 0.409, so it lands on the lower limit. The 440 pixels to the left in the next drag aim
    // about 6.1 units to the right, so it ends on the upper one.
    Drag(600, 640, 360, 360, 4); // towards negative x: below the lower bound
    EXPECT_NEAR(o->transform()->position().x, o->_minBorders.x, 1e-5f);
    Drag(640, 200, 360, 360, 4); // far above it: the upper bound
    EXPECT_NEAR(o->transform()->position().x, o->_maxBorders.x, 1e-5f);
}

TEST_F(CameraFitTest, TheAspectPicksTheCameraSizeAndNudgesOnNearFourThirds) {
    struct Case {
        float aspect;
        float size;
        Vector3 position;
    };
    // Near 4:3 the camera takes cameraZoom4_3 and the listed object is shifted by its offsets and
    // narrowed. At 1.78 it takes cameraZoom16_9 and nothing is nudged. No zoom is given for 1.6,
    // where the size is 5, the same as a new camera's.
    const Case cases[] = {{1.333f, 3, {1, 2, 0}}, {1.6f, 5, {0, 0, 0}}, {1.78f, 6, {0, 0, 0}}};
    for (const Case& c : cases) {
        auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
        cam->aspect(c.aspect);
        auto* resize = GameObject::Create("Nudged")->AddComponent<Resize>();
        resize->xOffset = 1;
        resize->yOffset = 2;
        resize->scaleX = 0.5f;
        auto* g = GameObject::Create("Fit");
        g->SetActive(false);
        auto* fit = g->AddComponent<CameraAspectBehaviour>();
        fit->camToResize = cam;
        fit->toResize = {resize};
        fit->cameraZoom4_3 = 3;
        fit->cameraZoom16_9 = 6;
        g->SetActive(true);
        EXPECT_EQ(cam->orthographicSize(), c.size) << c.aspect;
        EXPECT_EQ(resize->transform()->localPosition(), c.position) << c.aspect;
        // A zero x in the expected position marks the cases without a nudge, where the scale stays
        // 1. The y scale stays 1 in all three cases.
        EXPECT_EQ(resize->transform()->localScale().x, c.position.x == 0 ? 1 : 0.5f) << c.aspect;
        EXPECT_EQ(resize->transform()->localScale().y, 1) << c.aspect;
    }
}

TEST_F(CameraFitTest, TheBackgroundIsEnlargedOnlyUntilItCoversTheView) {
    GameObject::Create("Cam")->AddComponent<engine::Camera>();
    struct Case {
        Vector3 scale;
        float expected;
    };
    // Tall enough but too narrow: fitted by width. Larger than the view both ways: kept.
    const Case cases[] = {
        {{1, 1, 1}, 17.7778f / 10.24f + 0.01f}, {{2, 2, 1}, 2}, {{1, 0.5f, 1}, 0.5f * (10 / 5.2f + 0.01f)}};
    // The first tile covers 10.4 of the 10 units in height but only 10.24 of 17.78 in width, so it
    // grows by 1.736 + 0.01. The third is 5.2 high and needs 1.923 + 0.01 for its height, more
    // than the 1.736 for its width, so the larger need wins. The 0.01 makes it overlap the view's
    // edge slightly.
    for (const Case& c : cases) {
        auto* r = Sky("Back", c.scale);
        r->gameObject()->SetActive(false);
        auto* scaler = r->gameObject()->AddComponent<BackgroundScaler>();
        r->gameObject()->SetActive(true);
        EXPECT_NEAR(scaler->sizeInWorld.x, 17.7778f, 1e-3f);
        EXPECT_NEAR(r->transform()->localScale().y, c.expected, 1e-4f) << c.scale.y;
    }
}

TEST_F(CameraFitTest, AlignmentSnapsToTheViewInsetByHalfTheSprite) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position({1, 2, -10});
    // An aspect of 2 at size 5 gives a view of 20 x 10. Around a camera at (1, 2) its right edge
    // is at x = 11 and its top edge at y = 7.
    cam->AddComponent<engine::Camera>()->aspect(2);
    auto* r = Sky("Aligned", {0.5f, 0.5f, 1});
    r->transform()->position({7, 7, 3});
    r->gameObject()->SetActive(false);
    auto* a = r->gameObject()->AddComponent<GR_Alignment>();
    a->hAlign = GR_Alignment::hAlignment::right;
    a->vAlign = GR_Alignment::vAlignment::top;
    a->xOffset = 0.5f;
    r->gameObject()->SetActive(true);
    // Half the sprite's scaled size is the inset: 10.24 x 0.5 / 2 = 2.56 across and 10.4 x 0.5 / 2
    // = 2.6 in height. The sprite lands at x = 11 - 2.56 + 0.5 = 8.94 and y = 7 - 2.6 = 4.4, and
    // its depth of 3 is kept.
    EXPECT_NEAR(a->rendererX, 2.56f, 1e-4f);
    EXPECT_EQ(r->transform()->position(), Vector3(1 + 10 - 2.56f + 0.5f, 2 + 5 - 2.6f, 3));
    // Without the sprite the inset is dropped, so the bottom is the bare view edge, 2 - 5 = -3.
    // With no horizontal alignment the current x is the base, but the offset still applies: 8.94 +
    // 0.5 = 9.44.
    a->WithSprite = false;
    a->hAlign = GR_Alignment::hAlignment::none;
    a->vAlign = GR_Alignment::vAlignment::bottom;
    EXPECT_EQ(a->GetAlignedPosition(), Vector3(r->transform()->position().x + 0.5f, 2 - 5, 3));
}

} // namespace
