// Offscreen drawing checked at chosen pixels: sorting, pivot, flip, tint, camera size and position.
#include "RenderTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SortingLayer.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace engine::testing {
namespace {

using RGB = std::array<int, 3>;
// Pixels are compared with these through near, which by default lets each channel differ by 3 to
// absorb rounding in the drawing.
const RGB kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class SpriteDrawingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        useOffscreen();
        // The list runs from back to front: a sprite in "Front" covers one in "Default" whatever
        // their orders.
        SortingLayer::SetLayers({"Background", "Default", "Front"});
    }
};

TEST_F(SpriteDrawingTest, SortingLayerThenOrderThenDistance) {
    makeCamera();
    // Centre pixel (100, 50): layer beats order, order beats distance, nearer z wins on ties.
    makeSprite("front", solidSprite("red", 255, 0, 0), {0, 0, 0}, "Front", -5);
    // Order 50 against -5 would put blue on top if the order were compared before the layer.
    makeSprite("default", solidSprite("blue", 0, 0, 255), {0, 0, 0}, "Default", 50);
    // Left spot (50, 50): same layer, higher order in front although farther.
    makeSprite("low", solidSprite("blue", 0, 0, 255), {-1, 0, -1}, "Default", 1);
    // At z 5 this sprite is 15 units from the camera at z -10, and "low" is 9 away, so distance
    // alone would choose blue.
    makeSprite("high", solidSprite("green", 0, 255, 0), {-1, 0, 5}, "Default", 2);
    // Right spot (150, 50): same layer and order, the nearer one (smaller z) in front, whatever the making
    // order.
    makeSprite("near", solidSprite("red", 255, 0, 0), {1, 0, -2}, "Default", 0);
    // Made after "near", so drawing in creation order would leave green on top.
    makeSprite("far", solidSprite("green", 0, 255, 0), {1, 0, 3}, "Default", 0);
    Step();
    EXPECT_TRUE(near(pixel(100, 50), kRed));
    EXPECT_TRUE(near(pixel(50, 50), kGreen));
    EXPECT_TRUE(near(pixel(150, 50), kRed));
    // The sprites cover device x 25..175 and y 25..75, so this corner shows the camera's
    // background.
    EXPECT_TRUE(near(pixel(5, 5), kBlack));
}

TEST_F(SpriteDrawingTest, PivotPlacesTheQuad) {
    makeCamera();
    // The 100-pixel texture is one unit wide, and pivot (0, 0) puts its lower left corner on the
    // object's position.
    makeSprite("corner", solidSprite("red", 255, 0, 0, {0, 0}), {0, 0, 0});
    Step();
    // World [0,1] x [0,1] is device x 100..150, y 0..50.
    EXPECT_TRUE(near(pixel(125, 25), kRed));
    // The three black probes lie to the left of, below and to the right of the quad, so a wrong
    // pivot or a wrong size shows up.
    EXPECT_TRUE(near(pixel(75, 25), kBlack));
    EXPECT_TRUE(near(pixel(125, 75), kBlack));
    EXPECT_TRUE(near(pixel(155, 25), kBlack));
}

TEST_F(SpriteDrawingTest, FlipMirrorsAboutThePivot) {
    makeCamera();
    // Left half red, right half green; bottom quarter blue.
    std::vector<std::uint8_t> px(100 * 100 * 4, 255);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            std::uint8_t* p = &px[(y * 100 + x) * 4];
            // Row 0 of the pixel data is the top of the picture, so rows 75..99 are its bottom
            // quarter.
            bool bottom = y >= 75;
            p[0] = bottom ? 0 : (x < 50 ? 255 : 0);
            p[1] = bottom ? 0 : (x < 50 ? 0 : 255);
            p[2] = bottom ? 255 : 0;
        }
    auto sprite = Sprite::Create(Texture2D::Create("halves", 100, 100, px));
    auto* r = makeSprite("s", sprite);
    Step();
    // The sprite covers device 75..125 across and 25..75 down, two texels to a pixel. Pixel x 85
    // reads column 20 (red), 115 reads column 80 (green), and y 72 reads row 94 (blue).
    EXPECT_TRUE(near(pixel(85, 50), kRed));
    EXPECT_TRUE(near(pixel(115, 50), kGreen));
    EXPECT_TRUE(near(pixel(100, 72), kBlue));
    r->flipX(true);
    Step();
    EXPECT_TRUE(near(pixel(85, 50), kGreen));
    EXPECT_TRUE(near(pixel(115, 50), kRed));
    // The horizontal flip is undone first, so that the next frame shows the vertical flip alone.
    r->flipX(false);
    r->flipY(true);
    Step();
    // Flipped vertically, the blue quarter covers device y 25..37.5 instead of 62.5..75.
    EXPECT_TRUE(near(pixel(100, 28), kBlue));
    EXPECT_TRUE(near(pixel(85, 60), kRed));
}

TEST_F(SpriteDrawingTest, TintMultipliesAndAboveOneBrightens) {
    makeCamera();
    auto* white = makeSprite("w", solidSprite("white", 255, 255, 255), {-1, 0, 0});
    // Half of 255 is about 128 in red, while green and blue stay full.
    white->color(Color(0.5f, 1, 1, 1));
    auto* grey = makeSprite("g", solidSprite("grey", 100, 100, 100), {1, 0, 0});
    // Factors above 1 must not be cut to 1: 100 x 2 = 200, 100 x 1 = 100 and 100 x 0.5 = 50.
    grey->color(Color(2, 1, 0.5f, 1));
    // At y 0.5 this sprite covers device x 75..125 and y 0..50, between the other two, so the
    // probe at (100, 10) sees it over the black background alone.
    auto* half = makeSprite("h", solidSprite("white", 255, 255, 255), {0, 0.5f, 1});
    half->sortingOrder(-1);
    half->color(Color(1, 1, 1, 0.5f));
    Step();
    EXPECT_TRUE(near(pixel(50, 50), {128, 255, 255}));
    EXPECT_TRUE(near(pixel(150, 50), {200, 100, 50}, 4));
    EXPECT_TRUE(near(pixel(100, 10), {128, 128, 128}, 4)); // half alpha over black
}

TEST_F(SpriteDrawingTest, CameraSizeAndPosition) {
    Camera* cam = makeCamera();
    makeSprite("s", solidSprite("red", 255, 0, 0, {0, 0}), {0, 0, 0});
    // Moving the camera one unit right shifts the picture 50 pixels left.
    cam->transform()->position({1, 0, -10});
    Step();
    // The square now spans device x 50..100.
    EXPECT_TRUE(near(pixel(75, 25), kRed));
    EXPECT_TRUE(near(pixel(125, 25), kBlack));
    cam->transform()->position({0, 0, -10});
    cam->orthographicSize(2); // 25 pixels per unit
    Step();
    // At 25 pixels per unit the square covers device x 100..125 and y 25..50. The next two probes
    // lie just outside it, and would be red if the old scale were still used.
    EXPECT_TRUE(near(pixel(110, 40), kRed));
    EXPECT_TRUE(near(pixel(130, 40), kBlack));
    EXPECT_TRUE(near(pixel(110, 20), kBlack));
}

TEST_F(SpriteDrawingTest, CamerasClearTheirViewportAndDrawByDepth) {
    Camera* a = makeCamera("A");
    a->backgroundColor(Color(0, 0, 1, 1));
    Camera* b = makeCamera("B");
    b->backgroundColor(Color(0, 1, 0, 1));
    // The rect is given in fractions of the screen, so B owns the right half, device x 100..200.
    // Its clear must leave A's blue on the left alone.
    b->rect(Rect(0.5f, 0, 0.5f, 1));
    // The higher depth is drawn later, so B's green covers the blue that A has already put there.
    b->depth(1);
    Step();
    EXPECT_TRUE(near(pixel(20, 50), kBlue));
    EXPECT_TRUE(near(pixel(180, 50), kGreen));
    b->depth(-1); // drawn first, then covered by A
    Step();
    EXPECT_TRUE(near(pixel(180, 50), kBlue));
}

TEST_F(SpriteDrawingTest, SvgAndPngResourcesDraw) {
    auto assets = makeAssets({});
    writeFile("assets/Resources/Sprites/sun.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">"
              "<rect width=\"100\" height=\"50\" fill=\"#ffff00\"/></svg>");
    RestartWith(assets);
    // The device is installed again and the camera made after the restart, so that the new run of
    // the engine has both.
    useOffscreen();
    makeCamera();
    auto sun = Resources::Load<Sprite>("Sprites/sun");
    ASSERT_TRUE(sun);
    // The picture's own size becomes the texture size, and 100 pixels make one world unit.
    EXPECT_EQ(sun->texture()->width(), 100);
    EXPECT_EQ(sun->texture()->height(), 50);
    EXPECT_FLOAT_EQ(sun->size().x, 1.f);
    makeSprite("sun", sun);
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {255, 255, 0}));
    EXPECT_TRUE(near(pixel(100, 35), kBlack)); // 0.5 units tall: device y 37.5..62.5

    // The screenshot round-trips through a PNG resource.
    ScreenCapture::CaptureScreenshot((assets / "Resources/Sprites/shot.png").string());
    // The capture call is a request that the next frame fulfils, so the file can be loaded only
    // after this step.
    Step();
    auto tex = Resources::Load<Texture2D>("Sprites/shot");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 200);
    // The value is packed with red in the highest byte and alpha in the lowest: FF FF 00 FF is
    // opaque yellow.
    EXPECT_EQ(tex->GetPixelRGBA(100, 50), 0xFFFF00FFu);
    EXPECT_EQ(tex->GetPixelRGBA(2, 2), 0x000000FFu);
}

TEST_F(SpriteDrawingTest, CaptureEveryNFrames) {
    makeCamera();
    auto dir = tempDir() / "shots";
    // Four frames hold two multiples of 2 whatever the frame count is at the start, so the number
    // of files does not depend on it.
    ScreenCapture::CaptureEvery(2, dir);
    Step(4);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        files += e.path().extension() == ".png";
    EXPECT_EQ(files, 2);
}

// Drawing only the captured frames: a moving sprite shows in the periodic pictures exactly as when every
// frame is drawn, a frame between captures leaves the pixels alone, and a requested capture is drawn.
TEST_F(SpriteDrawingTest, DrawOnlyCapturedFrames) {
    makeCamera();
    SpriteRenderer* r = makeSprite("s", solidSprite("red", 255, 0, 0), {-1, 0, 0});
    auto shoot = [&](const std::filesystem::path& dir, bool capturedOnly) {
        ScreenCapture::CaptureEvery(3, dir);
        ScreenCapture::DrawOnlyCapturedFrames(capturedOnly);
        // Captures follow the global frame count, so each run starts on a multiple of 3. The six
        // frames below are two whole periods, which makes both runs capture the sprite at the same
        // positions.
        while (Time::frameCount() % 3 != 0)
            Step(1);
        for (int i = 0; i < 6; ++i) {
            // The sprite moves on every frame, from x -1 to 1 in steps of 0.4, so a picture taken
            // from a neighbouring frame would differ.
            r->transform()->position({-1 + 0.4f * static_cast<float>(i), 0, 0});
            Step(1);
        }
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(dir))
            files.push_back(e.path());
        // A directory is listed in no fixed order; sorting lets the two runs be compared index by
        // index.
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto all = shoot(tempDir() / "all", false);
    // This run comes second and leaves drawing limited to captured frames, which the end of the
    // test relies on.
    const auto captured = shoot(tempDir() / "captured", true);
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(captured.size(), 2u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto a = ImageDecoder::DecodeFile(all[i], "a"), b = ImageDecoder::DecodeFile(captured[i], "b");
        ASSERT_TRUE(a && b);
        // Decoded pixels are compared, so the check is on the picture and not on the bytes of the
        // files.
        EXPECT_EQ(a->pixels(), b->pixels()) << all[i].filename();
    }
    // Period 0 ends the periodic captures. With the limit still on, a frame is now drawn only when
    // a capture is asked for.
    ScreenCapture::CaptureEvery(0, {});
    std::vector<std::uint8_t> before, after;
    ASSERT_TRUE(Graphics::device().ReadPixels(before));
    // The move makes the comparison meaningful: had the frame been drawn, the red square would
    // have jumped from the right to the left.
    r->transform()->position({-1, 0, 0});
    Step(1);
    ASSERT_TRUE(Graphics::device().ReadPixels(after));
    EXPECT_EQ(before, after);
    ScreenCapture::CaptureScreenshot((tempDir() / "asked.png").string());
    Step(1);
    // The requested frame shows the sprite at x -1, where the skipped frame had already moved it.
    EXPECT_TRUE(near(pixel(50, 50), kRed));
    EXPECT_TRUE(std::filesystem::exists(tempDir() / "asked.png"));
}

} // namespace
} // namespace engine::testing
