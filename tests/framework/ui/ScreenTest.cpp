/*
 * Checks the screen-edge queries and the small UI components that depend on them, mostly by
 * comparing results with figures worked out by hand. A test sets the screen size, makes a camera
 * through the fixture's helper, and then asks the static screen functions or runs a component.
 * Those functions look the camera up in the scene, so what a test creates, and in what order,
 * decides the answer. The motion tests rely on the fixture's fixed frame of 1/64 s.
 */
#include "framework/ui/Alignment.h"
#include "framework/ui/DoSmoothInstruction.h"
#include "framework/ui/EndlessRotation.h"
#include "framework/ui/GetScreen.h"
#include "framework/ui/SmartAspectRatio.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <vector>

namespace {

using KWB::GetScreen;

class ScreenTest : public engine::testing::EngineFixture {
protected:
    // Builds an orthographic camera on a new object. With main set, the object is tagged before
    // the camera component is added. The name matters too, because the camera lookup also goes by
    // it.
    engine::Camera* makeCamera(const std::string& name, engine::Vector3 pos, float size, bool main = false) {
        auto* go = engine::GameObject::Create(name);
        if (main) go->tag("MainCamera");
        go->transform()->position(pos);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize(size);
        return cam;
    }
};

TEST_F(ScreenTest, EdgesForTwoCameraSizes) {
    engine::Screen::SetSize(1920, 1080);
    // Half the view's width is the orthographic size times the aspect. On 1920x1080, size 5 gives
    // 5 * 16 / 9 = 8.889, so a camera at x = 2 sees from -6.889 to 10.889.
    struct Case {
        float size;
        float halfWidth;
    } cases[] = {{5, 5 * 16.0f / 9}, {3, 3 * 16.0f / 9}};
    auto* cam = makeCamera("Main Camera", {2, 0, -10}, 5, true);
    for (const Case& c : cases) {
        // The size changes on the same camera between cases, so the edges must be worked out from
        // its present state and not kept from the first query.
        cam->orthographicSize(c.size);
        EXPECT_NEAR(GetScreen::left(), 2 - c.halfWidth, 1e-4f);
        EXPECT_NEAR(GetScreen::right(), 2 + c.halfWidth, 1e-4f);
        EXPECT_FLOAT_EQ(GetScreen::top(), c.size);
        EXPECT_FLOAT_EQ(GetScreen::bottom(), -c.size);
        EXPECT_FLOAT_EQ(GetScreen::height(), 2 * c.size);
        EXPECT_NEAR(GetScreen::width(), 2 * c.halfWidth, 1e-4f);
        // The lower left corner keeps the camera's own z, here -10.
        EXPECT_EQ(GetScreen::MinWorld(cam), engine::Vector3(2 - c.halfWidth, -c.size, -10));
    }
}

// Edge queries are made repeatedly, so a missing camera or an empty view must answer 0 and leave a
// single log line, however many queries meet it.
TEST_F(ScreenTest, NoCameraOrZeroScreenLogsOnceAndAnswersZero) {
    EXPECT_EQ(GetScreen::FindCamera(), nullptr);
    EXPECT_EQ(GetScreen::left(), 0);
    EXPECT_EQ(GetScreen::top(), 0);
    EXPECT_EQ(countLogged("no camera"), 1);
    auto* go = engine::GameObject::Create("Pinned");
    go->transform()->position({1, 2, 3});
    auto* al = go->AddComponent<KWB::Alignment>();
    al->hAlign = KWB::Alignment::hAlignment::right;
    al->SetAlignment();
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1, 2, 3)); // left as it was
    auto* cam = makeCamera("Main Camera", {}, 5, true);
    cam->rect(engine::Rect{0, 0, 0, 0}); // a view of zero size
    EXPECT_EQ(GetScreen::right(), 0);
    EXPECT_EQ(GetScreen::right(), 0);
    EXPECT_EQ(countLogged("the screen has no size"), 1);
}

TEST_F(ScreenTest, FindCameraPrefersTaggedThenNamedThenFirst) {
    // Cameras are added from the weakest claim to the strongest, so each new one must displace the
    // answer before it.
    auto* ui = makeCamera("UI", {}, 5);
    EXPECT_EQ(GetScreen::FindCamera(), ui);
    auto* named = makeCamera("Main Camera", {}, 5);
    EXPECT_EQ(GetScreen::FindCamera(), named);
    auto* tagged = makeCamera("Game", {}, 5, true);
    EXPECT_EQ(GetScreen::FindCamera(), tagged);
}

TEST_F(ScreenTest, AlignmentPinsToEdgesAndRelativeOffsets) {
    engine::Screen::SetSize(1920, 1080);
    makeCamera("Main Camera", {0, 0, -10}, 5, true);
    const float hw = 5 * 16.0f / 9;
    auto* go = engine::GameObject::Create("Item");
    go->transform()->position({0, 1, 4});
    auto* al = go->AddComponent<KWB::Alignment>();
    al->hAlign = KWB::Alignment::hAlignment::right;
    // An absolute offset is added to the edge in world units: 8.889 - 1 = 7.889.
    al->xOffset = -1;
    al->SetAlignment();
    EXPECT_NEAR(go->transform()->position().x, hw - 1, 1e-4f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 1); // none keeps y
    // In relative mode the offsets are fractions of half the view: x = 0.5 * 8.889 = 4.444 and y =
    // -0.5 * 5 = -2.5. Now y is written as well, though no vertical alignment was set; z stays.
    al->relative = true;
    al->xOffset = 0.5f;
    al->yOffset = -0.5f;
    al->SetAlignment();
    EXPECT_NEAR(go->transform()->position().x, hw / 2, 1e-4f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, -2.5f);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 4);
}

TEST_F(ScreenTest, SmartAspectRatioPicksTheEntryForTheScreen) {
    // For 1024x768 the aspect is 1.333 and the type 1, so the size becomes 1.778 * 5 / (1.333 +
    // 0.5 * 0.444) = 5.714. For 2560x1600 with type 2 the correction term drops out, which leaves
    // 1.778 * 5 / 1.6 = 5.556.
    struct Case {
        int w, h;
        float type; // expected compensation; -1: designed aspect, the component stays
    } cases[] = {{1920, 1080, -1}, {2340, 1080, 1}, {2560, 1600, 2}, {1024, 768, 1}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        auto* cam = makeCamera("Cam", {}, 5);
        const float aspect = cam->aspect();
        auto* go = cam->gameObject();
        go->SetActive(false);
        go->AddComponent<KWB::SmartAspectRatio>();
        go->SetActive(true);
        Step();
        const float b = 16.0f / 9;
        SCOPED_TRACE(c.w);
        if (c.type < 0) {
            EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
            EXPECT_NE(go->GetComponent<KWB::SmartAspectRatio>(), nullptr);
        } else {
            EXPECT_NEAR(cam->orthographicSize(), KWB::SmartAspectRatio::SizeForAspect(5, aspect, c.type, b),
                        1e-4f);
            // The same formula written out, so that a mistake in SizeForAspect cannot hide by
            // appearing on both sides of the check above.
            EXPECT_NEAR(cam->orthographicSize(), b * 5 / (aspect + (1 - c.type / 2) * (b - aspect)), 1e-4f);
            // Once it has changed the size, the component removes itself from the object.
            EXPECT_EQ(go->GetComponent<KWB::SmartAspectRatio>(), nullptr);
        }
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ScreenTest, SmoothInstructionMovesAtConstantSpeed) {
    std::vector<float> values;
    bool done = false;
    KWB::DoSmoothInstruction ins(0.0f, 10.0f, 2.0f, [&](float v) { values.push_back(v); });
    ins.OnComplete([&] { done = true; });
    int steps = 0;
    Step(); // a frame so the delta is set
    while (ins.MoveNext()) {
        ++steps;
        Step();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(values.back(), 10.0f);
    // Ten units in two seconds is 5 per second, or 5 / 64 = 0.078 per frame.
    EXPECT_NEAR(values[1] - values[0], 5.0f / 64, 1e-4f);
    // The call that reaches the end value returns false, so the loop body runs one time fewer than
    // there are frames.
    EXPECT_EQ(steps, 127); // 128 frames of 1/64 s
    values.clear();
    // A duration of zero finishes in the first call and reports just the end value.
    KWB::DoSmoothInstruction now(0.0f, 10.0f, 0.0f, [&](float v) { values.push_back(v); });
    EXPECT_FALSE(now.MoveNext());
    EXPECT_EQ(values, (std::vector<float>{10.0f}));
}

TEST_F(ScreenTest, EndlessRotationTurnsEveryFrame) {
    auto* go = engine::GameObject::Create("Spinner");
    auto* rot = go->AddComponent<KWB::EndlessRotation>();
    rot->speed({0, 0, 90});
    Step();
    // One frame turns the object by the full 90 degrees, so speed is an angle per frame and not
    // per second.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90, 1e-3f);
    Step();
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 180, 1e-3f);
}

} // namespace
