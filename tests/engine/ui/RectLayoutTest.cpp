// Rectangles from anchors, pivots and canvas scalers; clamping of bad values; layout groups; scene data.
#include "UiTestSupport.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>

using namespace engine;
using namespace engine::testing;

namespace {

// Rectangles are built under a canvas on a screen of known size, laid out, and compared with pixel
// values worked out by hand. Anchors, scalers and position moves run as tables of cases through
// one loop body each; the other tests take clamping, point conversion, layout groups, scene data
// and a tween one at a time. A changed rectangle gets its place on the screen in a layout pass, so
// the tests call ForceUpdateCanvases or step a frame before they read a screen rectangle.
class RectLayoutTest : public UiFixture {};

// Compares the four fields one by one to within 0.01, so a failure names the case and shows which
// of them is off. The position is the lower-left corner, as y points up.
void expectRect(Rect got, Rect want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

// The size is the span between the anchors plus the given size, and the position is the pivot's
// offset from its anchor point. For "top-right" the pivot lies at (400 - 5, 300 - 5) = (395, 295),
// and 50 less on both axes gives (345, 245). For "stretched with inset" the size is 400 - 20 by
// 300 - 40, and centred on (200, 150) it starts at (10, 20).
TEST_F(RectLayoutTest, AnchorsAndPivotsPlaceRectangles) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    struct Case {
        const char* name;
        Vector2 amin, amax, pivot, pos, size;
        Rect screen; // expected, pixels y up
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {345, 245, 50, 50}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 300}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 260}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 240, 400, 60}},
        {"stretched x, pivot at the left", {0, 0}, {1, 0}, {0, 0}, {0, 10}, {-100, 30}, {0, 10, 300, 30}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = makeRect(c.name, canvas->transform(), c.amin, c.amax, c.pivot, c.pos, c.size);
        Canvas::ForceUpdateCanvases();
        expectRect(screenRect(rt), c.screen, c.name);
    }
}

// With a reference of 800 x 600, a 1600 x 900 screen has the ratios 2 for width and 1.5 for
// height. The weight blends them: 0 gives 2, 1 gives 1.5, and one half gives the geometric mean,
// the root of 2 * 1.5. Expand takes the smaller ratio and Shrink the larger; on 600 x 1200 the
// ratios are 0.75 and 2, so Expand gives 0.75. Constant pixel size ignores the reference.
TEST_F(RectLayoutTest, ScalerCases) {
    struct Case {
        const char* name;
        int w, h;
        ScaleMode mode;
        ScreenMatchMode match;
        float weight;
        float expected;
    };
    const Case cases[] = {
        {"constant", 1600, 900, ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {"match width", 1600, 900, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {"match height", 1600, 900, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1,
         1.5f},
        {"match half", 1600, 900, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         std::sqrt(3.f)},
        {"expand wide screen", 1600, 900, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.5f},
        {"expand tall screen", 600, 1200, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 0.75f},
        {"shrink", 1600, 900, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 2},
    };
    for (const Case& c : cases) {
        useNull(c.w, c.h);
        Canvas* canvas = makeCanvas(c.name);
        auto* s = canvas->gameObject()->AddComponent<CanvasScaler>();
        s->uiScaleMode(c.mode);
        s->referenceResolution({800, 600});
        s->screenMatchMode(c.match);
        s->matchWidthOrHeight(c.weight);
        // A centred 100 x 100 box grows with the scale factor.
        RectTransform* box = makeRect("box", canvas->transform());
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-3f) << c.name;
        float k = c.expected;
        // The box stays centred while it grows: at factor 2 on 1600 x 900 it is 200 pixels wide
        // and starts at (700, 350).
        expectRect(screenRect(box), {c.w / 2.f - 50 * k, c.h / 2.f - 50 * k, 100 * k, 100 * k}, c.name);
        // The canvas rectangle covers the screen in canvas units.
        Rect cr = rectOf(canvas->gameObject())->rect();
        // At factor 2 the canvas is 800 units wide, which makes 1600 pixels again.
        EXPECT_NEAR(cr.width * k, static_cast<float>(c.w), 0.01f) << c.name;
        // Destroyed at once, so that the next case does not run with this canvas still in the
        // scene.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RectLayoutTest, BadAnchorAndNegativeSizeAreClampedWithALogLine) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    RectTransform* rt = makeRect("bad", canvas->transform());
    // Only the part out of range is changed: x goes to 0 here and to 1 below, while y keeps its
    // 0.2.
    rt->anchorMin({-0.5f, 0.2f});
    rt->anchorMax({1.5f, 0.2f});
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 0.2f));
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 0.2f));
    EXPECT_TRUE(logged("anchorMin out of 0..1"));
    EXPECT_TRUE(logged("anchorMax out of 0..1"));
    // The anchors span the 400 pixel width and no height, so the sums are 400 - 500 = -100 and 0 -
    // 10 = -10. Both come out as 0.
    rt->sizeDelta({-500, -10});
    Rect r = rt->rect();
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_TRUE(logged("negative size"));
    (void)rt->rect();
    // Reading the rectangle again with the same bad size adds no second line.
    EXPECT_EQ(countLogged("negative size"), 1);
}

TEST_F(RectLayoutTest, ScreenPointToLocalPoint) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    RectTransform* rt = makeRect("r", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
    Canvas::ForceUpdateCanvases();
    Vector2 local;
    // The pivot is the lower-left corner at (100, 100), so the local point is (110 - 100, 130 -
    // 100). An assertion that stops the test is used because local holds no result when the call
    // fails.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {110, 130}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 30, 1e-3f);
    // The rectangle ends at 150 on both axes: 149 is just inside, 151 just outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {149, 149}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {151, 120}));
}

TEST_F(RectLayoutTest, LayoutGroupsUseSpacingAndPadding) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    RectTransform* row = makeRect("row", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing(10);
    // The expected places below show the order: the first number is the left padding and the third
    // the top one.
    h->padding({5, 0, 8, 0});
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(makeRect("k" + std::to_string(i), row, {}, {}, {0.5f, 0.5f}, {}, {40, 20}));
    kids[1]->gameObject()->SetActive(false); // inactive children take no place
    Canvas::ForceUpdateCanvases();
    expectRect(screenRect(kids[0]), {5, 100 - 8 - 20, 40, 20}, "first");
    // 5 + 40 + 10 = 55, directly after the first child. Had the inactive one kept its place, this
    // would be 105.
    expectRect(screenRect(kids[2]), {55, 100 - 8 - 20, 40, 20}, "second active");

    RectTransform* col = makeRect("col", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 200});
    auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing(4);
    v->padding({0, 0, 10, 0});
    v->childAlignment(TextAnchor::UpperCenter);
    // The children take the column's width of 100 in place of their own 30. Height is not
    // controlled, so they keep 50 and 20.
    v->childControlWidth(true);
    RectTransform* a = makeRect("a", col, {}, {}, {0.5f, 0.5f}, {}, {30, 50});
    RectTransform* b = makeRect("b", col, {}, {}, {0.5f, 0.5f}, {}, {30, 20});
    Canvas::ForceUpdateCanvases();
    expectRect(screenRect(a), {0, 200 - 10 - 50, 100, 50}, "a (width controlled)");
    // Stacked downwards from the top at 200: the first child starts at 140, and the spacing of 4
    // and a height of 20 put this one at 116.
    expectRect(screenRect(b), {0, 200 - 10 - 50 - 4 - 20, 100, 20}, "b");
}

TEST_F(RectLayoutTest, SceneDataAndInstantiateKeepRectFields) {
    auto assets = makeAssets({"Ui"});
    // The fill amount of 3 is out of range on purpose. The reference resolution equals the screen
    // set below, so the scale factor is 1 and canvas units are pixels.
    writeFile("assets/scenes/Ui.json", R"({"objects":[
      {"name":"Canvas","rect":{},"components":[{"type":"Canvas","sortingOrder":5},{"type":"GraphicRaycaster"},
         {"type":"CanvasScaler","uiScaleMode":"ScaleWithScreenSize","referenceResolution":[800,600],
          "screenMatchMode":"Expand"}],
       "children":[{"name":"Panel","rect":{"anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],
          "anchoredPosition":[0,12],"sizeDelta":[-40,80]},
          "components":[{"type":"Image","color":[1,0,0,1],"imageType":"Filled","fillAmount":3}]}]}]})");
    RestartWith(assets);
    useNull(800, 600);
    SceneManager::LoadScene("Ui");
    Step(2); // loaded at the end of the first frame, laid out in the second
    GameObject* panel = GameObject::Find("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    RectTransform* rt = rectOf(panel);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 0));
    EXPECT_EQ(rt->sizeDelta(), Vector2(-40, 80));
    EXPECT_EQ(panel->GetComponent<Image>()->fillAmount(), 1); // clamped
    EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<Canvas>()->sortingOrder(), 5);
    // The width is 800 - 40 = 760. The pivot, at the middle of the bottom edge, lies at (400, 12),
    // so the left side is at 400 - 380 = 20.
    expectRect(screenRect(rt), {20, 12, 760, 80}, "panel");

    // The copy gets the same parent and keeps its local values instead of its world place, so it
    // must land on the same rectangle as the original.
    GameObject* copy = Object::Instantiate(panel, panel->transform()->parent(), false);
    Step();
    RectTransform* crt = rectOf(copy);
    ASSERT_NE(crt, nullptr);
    EXPECT_EQ(crt->pivot(), Vector2(0.5f, 0));
    expectRect(screenRect(crt), {20, 12, 760, 80}, "copy");
}

// Moves made through the transform (code, tweens) survive the next layout: the anchored position follows.
TEST_F(RectLayoutTest, PositionMovesKeepTheirPlaceThroughLayout) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    struct Case {
        const char* name;
        Vector2 amin, amax, pivot;
        std::function<void(RectTransform*)> move;
        // Measured from the canvas centre at (200, 150), while the anchored position is measured
        // from the anchors. In the corner anchor case the anchor is at local (200, 150), so local
        // (190, 140) is anchored (-10, -10).
        Vector2 local;    // expected local x/y after layout
        Vector2 anchored; // expected anchored position
    };
    const Case cases[] = {
        {"local, centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         [](RectTransform* r) {
             r->localPosition({30, -20, 5});
         },
         {30, -20},
         {30, -20}},
        {"local, stretched with a corner pivot",
         {0, 0},
         {1, 1},
         {0, 0},
         [](RectTransform* r) {
             // The anchor point for a pivot of (0, 0) is the lower-left corner, local (-200,
             // -150); from there this is (50, 50).
             r->localPosition({-150, -100, 0});
         },
         {-150, -100},
         {50, 50}},
        {"local, corner anchor",
         {1, 1},
         {1, 1},
         {1, 1},
         [](RectTransform* r) {
             r->localPosition({190, 140, 0});
         },
         {190, 140},
         {-10, -10}},
        {"world",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         [](RectTransform* r) {
             // World units are screen pixels on this canvas: 50 - 200 and 60 - 150 give the local
             // (-150, -90), and from the lower-left anchor it is (50, 60).
             r->position({50, 60, 0});
         },
         {-150, -90},
         {50, 60}},
        {"translate",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         [](RectTransform* r) {
             r->Translate({0, 40, 0});
         },
         {0, 40},
         {0, 40}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = makeRect(c.name, canvas->transform(), c.amin, c.amax, c.pivot);
        // Laid out before the move, so that the move starts from a settled rectangle and not from
        // one still waiting for its first layout.
        Canvas::ForceUpdateCanvases();
        c.move(rt);
        Canvas::ForceUpdateCanvases();
        // A full frame after the forced layout gives the rectangle a further chance to jump back
        // to the old anchored position.
        Step();
        EXPECT_NEAR(rt->localPosition().x, c.local.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt->localPosition().y, c.local.y, 1e-3f) << c.name;
        EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-3f) << c.name;
        // The anchored position still rules: setting it moves the rectangle again.
        rt->anchoredPosition({0, 0});
        // The earlier move must not come back with this layout: the value just set has to remain.
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(rt->anchoredPosition().x, 0, 1e-6f) << c.name;
    }
}

TEST_F(RectLayoutTest, LocalMoveTweenSlidesARectangleAndStaysAtItsEnd) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    RectTransform* panel =
        makeRect("panel", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 800}, {0, 0});
    Canvas::ForceUpdateCanvases();
    ASSERT_NEAR(panel->localPosition().y, 800, 1e-3f);
    tween::MoveLocal(panel, {0, 15, 0}, 0.5f);
    StepSeconds(0.25);
    const float mid = panel->localPosition().y;
    // Halfway through, the test asks just for a value between start and end, so it does not depend
    // on the easing curve.
    EXPECT_GT(mid, 15);
    EXPECT_LT(mid, 800);
    // The anchored position follows while the tween runs, not just at its end.
    EXPECT_NEAR(panel->anchoredPosition().y, mid, 1e-3f);
    // 0.75 seconds in all, past the tween's 0.5. The layout forced next must leave the panel where
    // the tween put it.
    StepSeconds(0.5);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(panel->localPosition().y, 15, 1e-3f);
    EXPECT_NEAR(panel->anchoredPosition().y, 15, 1e-3f);
    // The panel is as high as the screen, so a shift of 15 puts its bottom edge at 15.
    EXPECT_NEAR(screenRect(panel).y, 15, 1e-3f);
}

} // namespace
