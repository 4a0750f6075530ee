// Canvases drawn on the offscreen device (checked at chosen pixels), missing sprites and fonts, and the
// immediate-mode overlay with and without an ImGui context.
#include "UiTestSupport.h"

#include "engine/backend/sdl_base/ImGuiOverlay.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>

using namespace engine;
using namespace engine::testing;

namespace {

class CanvasDrawingTest : public UiFixture {
protected:
    // Each call reads the whole frame back. Code that looks at many pixels of one frame can read
    // it once and index the buffer, four bytes to a pixel, as the tests below do.
    std::array<int, 4> pixel(int x, int y) {
        std::vector<std::uint8_t> px;
        EXPECT_TRUE(Graphics::device().ReadPixels(px));
        // EXPECT_TRUE has already recorded the failed read; returning here avoids indexing an
        // empty buffer.
        if (px.empty()) return {-1, -1, -1, -1};
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * Graphics::device().width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Only red, green and blue are compared; the alpha of the pixel is ignored.
    static bool near(std::array<int, 4> a, std::array<int, 3> b, int tol = 4) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > tol) return false;
        return true;
    }
};

TEST_F(CanvasDrawingTest, ImageFilledImageAndTextOnTheOffscreenDevice) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    Canvas* canvas = makeCanvas();
    // Device pixels are y down; the canvas is y up (200 x 100).
    makeImage("Red", canvas->transform(), {-70, 0}, {40, 40}, Color(1, 0, 0, 1)); // device x 10..50, y 30..70
    // The canvas centre is device (100, 50) and y is turned over: a centre 20 up lands on device y
    // 30, and a height of 20 gives 20..40.
    Image* bar = makeImage("Bar", canvas->transform(), {0, 20}, {60, 20}); // device x 70..130, y 20..40
    bar->sprite(Sprite::Create(Texture2D::Solid("green", 8, 8, 0, 255, 0)));
    bar->type(ImageType::Filled);
    bar->fillMethod(FillMethod::Horizontal);
    // Half of the 60-pixel bar is device x 70..100, so the probes at 85 and 115 fall on either
    // side of the edge.
    bar->fillAmount(0.5f);
    RectTransform* tr =
        makeRect("Label", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -25}, {70, 40});
    auto* text = tr->gameObject()->AddComponent<Text>(); // device x 125..195, y 55..95
    text->text("WW");
    text->fontSize(30);
    text->alignment(TextAnchor::MiddleCenter);
    text->color(Color(1, 1, 0, 1));
    // A half-transparent overlay image under a canvas group of alpha 0 draws nothing.
    makeImage("Hidden", canvas->transform(), {-70, 0}, {40, 40}, Color(0, 0, 1, 1))
        ->gameObject()
        ->AddComponent<CanvasGroup>()
        ->alpha(0);
    Step();

    // The hidden blue image has the same place and size as the red one and was made later, so red
    // here also shows that the group's alpha kept it from being drawn.
    EXPECT_TRUE(near(pixel(30, 50), {255, 0, 0}));
    EXPECT_TRUE(near(pixel(5, 50), {0, 0, 0}));
    EXPECT_TRUE(near(pixel(85, 30), {0, 255, 0})); // the filled half
    EXPECT_TRUE(near(pixel(115, 30), {0, 0, 0}));  // the empty half
    int yellow = 0, stray = 0;
    std::vector<std::uint8_t> px;
    ASSERT_TRUE(Graphics::device().ReadPixels(px));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::uint8_t* p = &px[(y * 200 + x) * 4];
            // The conditional picks which counter to raise: a yellow pixel inside the label's area
            // counts as yellow, one to the left of it or above it as stray.
            if (p[0] > 200 && p[1] > 200 && p[2] < 80) ((x >= 125 && y >= 55) ? yellow : stray)++;
        }
    // The exact glyph shapes depend on the font, so the test asks for a fair amount of ink in the
    // right place and none outside it.
    EXPECT_GT(yellow, 40);
    EXPECT_EQ(stray, 0);
}

TEST_F(CanvasDrawingTest, CanvasesDrawByOrderAndMasksClip) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    // The upper canvas is made first, so drawing in creation order would give the wrong result.
    Canvas* top = makeCanvas("Top", 5);
    Canvas* bottom = makeCanvas("Bottom", 0);
    makeImage("Blue", top->transform(), {0, 0}, {40, 40}, Color(0, 0, 1, 1));
    makeImage("Red", bottom->transform(), {0, 0}, {80, 80}, Color(1, 0, 0, 1));
    Image* maskImg = makeImage("Mask", bottom->transform(), {-70, 0}, {20, 20}, Color(1, 1, 1, 1));
    // With the graphic hidden the mask's white square is not drawn, but its shape still clips the
    // children.
    maskImg->gameObject()->AddComponent<Mask>()->showMaskGraphic(false);
    makeImage("Inside", maskImg->transform(), {0, 0}, {60, 60}, Color(0, 1, 0, 1));
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {0, 0, 255})); // the higher order on top
    EXPECT_TRUE(near(pixel(70, 50), {255, 0, 0}));
    EXPECT_TRUE(near(pixel(30, 50), {0, 255, 0})); // inside the mask
    // The child would cover device x 0..60, while the mask lets through 20..40 only. Pixel 10
    // therefore lies inside the child but outside the mask.
    EXPECT_TRUE(near(pixel(10, 50), {0, 0, 0}));   // clipped
}

TEST_F(CanvasDrawingTest, ACameraModeCanvasSortsAmongItsCamerasRenderers) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    SortingLayer::SetLayers({"Default", "UI"});
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform()->position({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic(true);
    // Size 5 shows 10 units over 100 pixels, so a unit is 10 pixels.
    cam->orthographicSize(5);
    // A red square of 2 units (20 device pixels) at the centre, in front of the canvas.
    auto* red = GameObject::Create("Red")->AddComponent<SpriteRenderer>();
    // The last argument makes a texel one unit wide, so the 2 x 2 texture covers two units, device
    // x 90..110.
    red->sprite(Sprite::Create(Texture2D::Solid("red", 2, 2, 255, 0, 0), {}, {0.5f, 0.5f}, 1));
    red->sortingLayerName("UI");
    // Layer and order are compared with the canvas's own, "UI" and 10: 20 puts the sprite in front
    // of the panel, and 5, set further down, puts it behind.
    red->sortingOrder(20);
    Canvas* canvas = makeCanvas("Panel", 10);
    canvas->renderMode(RenderMode::ScreenSpaceCamera);
    canvas->worldCamera(Ref<Camera>(cam));
    canvas->sortingLayerName("UI");
    makeImage("Blue", canvas->transform(), {0, 0}, {80, 80}, Color(0, 0, 1, 1));
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {255, 0, 0})); // the sprite over the panel
    // The 80-pixel panel covers device x 60..140, so this probe meets the panel beside the sprite.
    EXPECT_TRUE(near(pixel(70, 50), {0, 0, 255}));
    red->sortingOrder(5);
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {0, 0, 255}));
    // Without its camera, the canvas is drawn after the world again.
    red->sortingOrder(20);
    canvas->worldCamera(Ref<Camera>());
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {0, 0, 255}));
    // The layer list is static state, so the test puts it back itself.
    SortingLayer::SetLayers({});
}

TEST_F(CanvasDrawingTest, MissingSpriteAndFontDrawWithoutThemAndLogOnce) {
    auto assets = makeAssets({"Bad"});
    writeFile("assets/scenes/Bad.json", R"({"objects":[
      {"name":"Canvas","rect":{},"components":[{"type":"Canvas"}],"children":[
        {"name":"Img","rect":{"sizeDelta":[40,40]},"components":[{"type":"Image","sprite":"Sprites/nope","color":[1,0,0,1]}]},
        {"name":"Txt","rect":{"sizeDelta":[100,30]},"components":[{"type":"Text","font":"NoSuchFont","text":"Hi"}]}]}]})");
    RestartWith(assets, false);
    // The recording device is installed after the restart, so the frames below go to it and their
    // calls can be counted.
    NullRenderDevice& dev = useNull(200, 100);
    SceneManager::LoadScene("Bad");
    // Three frames are run because a message logged on each frame would then be counted three
    // times.
    Step(3);
    EXPECT_EQ(countLogged("Sprites/nope"), 1);
    EXPECT_EQ(countLogged("NoSuchFont"), 1);
    int quads = 0, texts = 0;
    for (auto& c : dev.calls()) {
        // The image whose sprite is missing is still drawn, as geometry without a texture, and the
        // text is still sent although its font is unknown.
        if (c.kind == NullRenderDevice::Kind::Geometry && c.texture.empty()) ++quads;
        if (c.kind == NullRenderDevice::Kind::Text && c.text == "Hi") ++texts;
    }
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(texts, 1);
}

/// Draws an overlay button and counts its clicks.
class OverlayPanel : public Behaviour {
public:
    // The controls keep no values here: each pass hands in the current value and stores the
    // answer, so a control that only returns its input leaves the field unchanged. The begin and
    // end of the scroll view must stay paired, and the label between them is placed in the view's
    // content.
    void OnGUI() override {
        ++passes;
        GUI::color(Color(1, 1, 1, 1));
        GUI::fontSize(16);
        if (GUI::Button(Rect(10, 10, 80, 30), "Go")) ++clicks;
        toggle = GUI::Toggle(Rect(10, 50, 80, 20), toggle, "T");
        slider = GUI::HorizontalSlider(Rect(100, 50, 80, 20), slider, 0, 1);
        scroll = GUI::BeginScrollView(Rect(100, 10, 90, 30), scroll, Rect(0, 0, 200, 100));
        GUI::Label(Rect(0, 0, 200, 20), "label");
        GUI::EndScrollView();
        if (GUI::mouseHeld()) ++held;
    }
    int passes = 0, clicks = 0, held = 0;
    // The starting values differ from false and zero, so a test can tell a value handed back
    // unchanged from one that was cleared.
    bool toggle = true;
    float slider = 0.25f;
    Vector2 scroll{3, 4};
};

TEST_F(CanvasDrawingTest, OverlayWithoutImGuiAnswersDefaults) {
    useNull(200, 100);
    auto* p = GameObject::Create("Panel")->AddComponent<OverlayPanel>();
    // Canvas y 75 is 25 from the top, inside the button's 10..40. The tap would therefore count as
    // a click if the overlay were working.
    tap({50, 75});
    EXPECT_GE(p->passes, 2);
    EXPECT_EQ(p->clicks, 0);
    EXPECT_EQ(p->held, 0);
    EXPECT_TRUE(p->toggle);
    EXPECT_FLOAT_EQ(p->slider, 0.25f);
    EXPECT_EQ(p->scroll, Vector2(3, 4));
    EXPECT_FALSE(GUI::active());
}

TEST_F(CanvasDrawingTest, OverlayDrawsWithImGuiAndClicks) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    // The overlay needs the SDL device. Casting the pointer gives null for another kind of device,
    // which the next line turns into a failed test before it is used.
    auto* dev = dynamic_cast<SdlRenderDevice*>(&Graphics::device());
    ASSERT_NE(dev, nullptr);
    ASSERT_TRUE(ImGuiOverlay::Install(*dev));
    auto* p = GameObject::Create("Panel")->AddComponent<OverlayPanel>();
    // The pointer rests on the button for one frame before it is pressed.
    moveTo({50, 75}); // over the button (y up)
    Step();
    // The button starts at y 10, so this pixel lies near its upper edge, away from the caption in
    // the middle. The background is black, so a channel sum above 60 means that the face was
    // drawn.
    auto c = pixel(50, 12);
    EXPECT_GT(c[0] + c[1] + c[2], 60); // the button's face is drawn
    press({50, 75});
    release({50, 75});
    Step();
    // Passes and frames may repeat, but one press and release must count as one click, while the
    // held state may be seen in several passes.
    EXPECT_EQ(p->clicks, 1);
    EXPECT_GE(p->held, 1);
    // Shut down while the device it was installed on is still in place.
    ImGuiOverlay::Shutdown();
    EXPECT_FALSE(ImGuiOverlay::installed());
}

TEST_F(CanvasDrawingTest, OverlayLeftInstalledSurvivesADeviceChange) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    ASSERT_TRUE(ImGuiOverlay::Install(*dynamic_cast<SdlRenderDevice*>(&Graphics::device())));
    GameObject::Create("Panel")->AddComponent<OverlayPanel>();
    Step();
    useNull(200, 100); // the offscreen device is gone: the overlay stops drawing, OnGUI still runs
    Step();
    // Replacing the device is enough to uninstall the overlay; no call to Shutdown is needed.
    EXPECT_FALSE(ImGuiOverlay::installed());
    // The engine's restart at the end of the test drops the context.
}

} // namespace

namespace {

/// A box with a red style and a green label of the given size, as a provider's ad box is drawn.
class StyledBox : public Behaviour {
public:
    // Read on each pass, so a test can change it between frames.
    int size = 10;
    void OnGUI() override {
        // The style is a local copy, so the changes made here do not reach the skin that other
        // controls use.
        GUIStyle box = GUI::skin().box;
        box.background = Color(1, 0, 0, 1);
        GUI::Box(Rect(0, 0, 100, 100), "", box);
        GUIStyle label = GUI::skin().label;
        label.fontSize = size;
        label.alignment = TextAnchor::MiddleCenter;
        label.textColor = Color(0, 1, 0, 1);
        GUI::Label(Rect(100, 0, 100, 100), "HH", label);
    }
};

} // namespace

TEST_F(CanvasDrawingTest, StyledBoxAndLabelFontSizeShowInAScreenshot) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    ASSERT_TRUE(ImGuiOverlay::Install(*dynamic_cast<SdlRenderDevice*>(&Graphics::device())));
    auto* panel = GameObject::Create("Panel")->AddComponent<StyledBox>();
    // Counts the rows of the right half that hold at least one green pixel, which measures the
    // height of the letters. The break keeps a row from being counted more than once.
    auto greenRows = [&] {
        int rows = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x) {
                auto c = pixel(x, y);
                if (c[1] > 120 && c[0] < 80) {
                    ++rows;
                    break;
                }
            }
        return rows;
    };
    Step();
    EXPECT_TRUE(near(pixel(50, 50), {255, 0, 0}, 8)); // the box's style fills it
    const int small = greenRows();
    panel->size = 40;
    Step();
    const int large = greenRows();
    EXPECT_GT(small, 3);
    // The font grows from 10 to 40, about four times the rows. Asking for more than twice leaves
    // room for rounding and soft edges.
    EXPECT_GT(large, small * 2); // the label's font size shows
    ImGuiOverlay::Shutdown();
}

namespace {

// Counts pixels of a colour in columns [x0, x1) and the rows they span.
struct Ink {
    // The limits start beyond any row of the picture, so the first matching pixel sets both. With
    // no match bottom - top is negative, which is why the pixel count is checked as well.
    int pixels = 0, top = 1 << 20, bottom = -1;
};
// Expects tightly packed rows of width pixels, four bytes each. Column x1 itself is left out, so
// ranges that touch do not count a pixel twice.
Ink inkOf(const std::vector<std::uint8_t>& px, int width, int x0, int x1, int h,
          const std::function<bool(const std::uint8_t*)>& is) {
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            if (is(&px[(static_cast<std::size_t>(y) * width + x) * 4])) {
                ++ink.pixels;
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}
// The gap between 80 and 160 leaves out blended pixels at the edges of letters, and the low limits
// on the other two channels keep white from counting as red.
bool isRed(const std::uint8_t* p) {
    return p[0] > 160 && p[1] < 80 && p[2] < 80;
}
bool isWhite(const std::uint8_t* p) {
    return p[0] > 160 && p[1] > 160 && p[2] > 160;
}
bool isGreen(const std::uint8_t* p) {
    return p[1] > 160 && p[0] < 80 && p[2] < 80;
}

class RichLabel : public Behaviour {
public:
    // The first pair of letters takes size and colour from the style, and the second overrides
    // both by its marks, so the two can be told apart by colour and compared in height.
    void OnGUI() override {
        GUIStyle label = GUI::skin().label;
        label.fontSize = 20;
        label.textColor = Color(1, 0, 0, 1);
        GUI::Label(Rect(0, 0, 200, 100), "HH<color=#00ff00><size=40>HH</size></color>", label);
    }
};

} // namespace

TEST_F(CanvasDrawingTest, RichTextMarksAreDrawnInTextAndInTheOverlay) {
    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    Canvas* canvas = makeCanvas();
    // Anchors (0, 0) to (1, 1) with no extra size stretch the label over the whole canvas, so the
    // text starts at the left edge.
    RectTransform* tr = makeRect("Label", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    auto* text = tr->gameObject()->AddComponent<Text>();
    text->fontSize(20);
    text->alignment(TextAnchor::MiddleLeft);
    text->text("<color=#ff0000>WW</color><size=40>WW</size>");
    Step();
    std::vector<std::uint8_t> px;
    ASSERT_TRUE(Graphics::device().ReadPixels(px));
    const Ink red = inkOf(px, 200, 0, 200, 100, isRed), white = inkOf(px, 200, 0, 200, 100, isWhite);
    EXPECT_GT(red.pixels, 30);
    // Double the font size gives about four times the ink; more than twice is asked for, so that
    // the exact glyphs do not matter.
    EXPECT_GT(white.pixels, red.pixels * 2); // the larger pair
    // The height should about double, and the test asks for more than one and a half times.
    EXPECT_GT(white.bottom - white.top, (red.bottom - red.top) * 3 / 2);
    EXPECT_EQ(inkOf(px, 200, 100, 200, 100, isRed).pixels, 0); // red ends with its mark

    // With rich text off, or with a tag left open, the marks are read as text.
    auto& null = useNull(200, 100);
    // Searches from the newest call backwards, so text recorded in earlier frames is passed over.
    // If there is none it gives an empty call, which the text comparisons reject.
    auto drawn = [&null]() -> NullRenderDevice::Call {
        for (auto it = null.calls().rbegin(); it != null.calls().rend(); ++it)
            if (it->kind == NullRenderDevice::Kind::Text) return *it;
        return {};
    };
    text->supportRichText(false);
    Step();
    EXPECT_EQ(drawn().text, "<color=#ff0000>WW</color><size=40>WW</size>");
    EXPECT_TRUE(drawn().spans.empty());
    text->supportRichText(true);
    text->text("<b>open");
    Step();
    EXPECT_EQ(drawn().text, "<b>open");
    // No spans means that the device gets the string as it stands, marks included.
    EXPECT_TRUE(drawn().spans.empty());
    text->text("<b>shut</b>");
    Step();
    // For valid marks the device gets the bare text, and the style travels in the spans beside it.
    EXPECT_EQ(drawn().text, "shut");
    ASSERT_EQ(drawn().spans.size(), 1u);
    EXPECT_TRUE(drawn().spans[0].bold);
    // The canvas is removed before pixels are counted again, since its text would add to the ink.
    Object::DestroyImmediate(canvas->gameObject());

    ASSERT_TRUE(InstallOffscreenRenderer(200, 100));
    ASSERT_TRUE(ImGuiOverlay::Install(*dynamic_cast<SdlRenderDevice*>(&Graphics::device())));
    GameObject::Create("Overlay")->AddComponent<RichLabel>();
    Step();
    ASSERT_TRUE(Graphics::device().ReadPixels(px));
    const Ink r = inkOf(px, 200, 0, 200, 100, isRed), g = inkOf(px, 200, 0, 200, 100, isGreen);
    EXPECT_GT(r.pixels, 10);
    // The green letters are twice the size of the red ones, so they must leave more ink and,
    // below, span over one and a half times the height.
    EXPECT_GT(g.pixels, r.pixels);
    EXPECT_GT(g.bottom - g.top, (r.bottom - r.top) * 3 / 2);
    ImGuiOverlay::Shutdown();
}
