// Visibility hooks, particles, lines and trails, lights, text and bad pictures.
#include "RenderTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <fstream>

namespace engine::testing {
namespace {

// Keeps the visibility messages in order of arrival, so a test sees repeated or missing messages
// and not just the latest state.
class Watcher : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};

class RenderFeaturesTest : public RenderFixture {};

TEST_F(RenderFeaturesTest, VisibilityFollowsEveryCamera) {
    useNull();
    makeCamera("A", {0, 0, -10});
    // 100 units from A, so the two views do not overlap and a sprite can be seen by one camera at
    // a time.
    Camera* b = makeCamera("B", {100, 0, -10});
    auto* sr = makeSprite("s", solidSprite("x", 1, 1, 1), {0, 0, 0});
    auto* w = sr->gameObject()->AddComponent<Watcher>();
    Step();
    EXPECT_EQ(w->seen, (std::vector<std::string>{"visible"})); // activation inside the view: first frame
    EXPECT_TRUE(sr->isVisible());
    sr->transform()->position({100, 0, 0}); // out of A, into B: still visible
    Step();
    EXPECT_EQ(w->seen.size(), 1u);
    b->enabled(false);
    Step();
    // The sprite still stands at x = 100, which only B could see, so losing that camera counts as
    // leaving the view.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"visible", "invisible"}));
    EXPECT_FALSE(sr->isVisible());
    sr->transform()->position({0, 0, 0});
    Step();
    EXPECT_EQ(w->seen.size(), 3u);
    // An inactive object gets neither message; back inside the view it becomes visible again.
    sr->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(w->seen.size(), 3u);
    EXPECT_FALSE(sr->isVisible());
    sr->gameObject()->SetActive(true);
    Step();
    // The two "visible" entries at the end follow each other because deactivation sent no
    // "invisible" in between.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"visible", "invisible", "visible", "visible"}));
    // A disabled renderer on an active object goes invisible.
    sr->enabled(false);
    Step();
    EXPECT_EQ(w->seen.back(), "invisible");
}

// Emitters draw from streams of the run's seed: one seed sprays alike in every start, another differently.
TEST_F(RenderFeaturesTest, ParticlesFollowTheRunSeed) {
    auto spray = [this](std::uint64_t seed) {
        // A copy of the running configuration, so the seed is all that differs between two starts.
        EngineConfig config = Engine::config();
        config.seed = seed;
        Engine::Init(config);
        useNull();
        GameObject* g = GameObject::Create("fx");
        auto* ps = g->AddComponent<ParticleSystem>();
        // At speed 0 every velocity would be zero, and no seed could be told from another.
        ps->startSpeed(2);
        ps->Emit(5);
        std::vector<Vector3> velocities;
        for (const auto& p : ps->particles())
            velocities.push_back(p.velocity);
        return velocities;
    };
    const auto first = spray(11);
    // Makes sure that there is something to compare; two empty lists would be equal for any seed.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first, spray(11));
    EXPECT_NE(first, spray(12));
}

TEST_F(RenderFeaturesTest, ParticlesPlayStopClearAndScaleTime) {
    auto& dev = useNull();
    makeCamera();
    GameObject* g = GameObject::Create("fx");
    g->SetActive(false);
    auto* ps = g->AddComponent<ParticleSystem>();
    // At 64 particles a second and 64 steps a second, about one particle appears per step: 32
    // steps give 32. The tolerance of 1 allows for an emission that falls on the edge of a step.
    ps->emissionRate(64);
    ps->startLifetime(10);
    ps->startSpeed(0);
    ps->startSize(0.5f);
    ps->startColor(Color(1, 0, 0, 1));
    ps->duration(1);
    ps->loop(false);
    g->SetActive(true); // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    Step(32); // half a second
    EXPECT_NEAR(ps->particleCount(), 32, 1);
    // Each living particle shows up as one drawn texture.
    EXPECT_EQ(dev.drawnTextures().size(), static_cast<std::size_t>(ps->particleCount()));
    ps->Stop();
    Step(8);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()); // particles still alive
    // Emission has already stopped, so removing the last living particles is what ends playing.
    ps->Clear();
    EXPECT_FALSE(ps->isPlaying());
    ps->simulationSpeed(2);
    ps->Play();
    // 16 steps at double speed count as 32, so about 32 particles again.
    Step(16); // a quarter second at double speed
    EXPECT_NEAR(ps->particleCount(), 32, 1);
    ps->Play(); // already playing: nothing changes
    EXPECT_NEAR(ps->particleCount(), 32, 1);
    // The cycle ends after `duration` without loop.
    Step(40);
    // Since Play, 16 + 40 = 56 steps have run at double speed, which is 1.75 seconds of the
    // system's time and past its duration of 1.
    EXPECT_FALSE(ps->isEmitting());
    // Paused game time stops it unless it runs on unscaled time.
    ps->Restart();
    ps->simulationSpeed(1);
    Time::timeScale(0);
    Step(16);
    // Zero also shows that Restart dropped the particles of the previous run.
    EXPECT_EQ(ps->particleCount(), 0);
    ps->useUnscaledTime(true);
    Step(16);
    EXPECT_NEAR(ps->particleCount(), 16, 1);
    // The time scale belongs to the engine and not to this system, so it is put back to normal.
    Time::timeScale(1);
}

TEST_F(RenderFeaturesTest, LinesTrailsAndLights) {
    auto& dev = useNull();
    makeCamera();
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->positionCount(3);
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {0, 0.5f, 0});
    line->SetPosition(2, {1, 0, 0});
    // With three positions the valid indices are 0 to 2. This call is logged and ignored, and the
    // vertex count below shows that no point was added.
    line->SetPosition(3, {9, 9, 0});
    EXPECT_EQ(countLogged("SetPosition index 3 out of range"), 1);
    line->startWidth(0.2f);
    line->endWidth(0.2f);
    line->color(Color(0, 1, 0, 1));
    Step();
    auto geometry = [&dev] {
        std::vector<NullRenderDevice::Call> out;
        for (auto& c : dev.calls())
            if (c.kind == NullRenderDevice::Kind::Geometry) out.push_back(c);
        return out;
    };
    ASSERT_EQ(geometry().size(), 1u);
    const auto call = geometry().front();
    // Two vertices for each of the three points. The two segments take two triangles each, so 2 *
    // 2 * 3 = 12 indices.
    EXPECT_EQ(call.vertices.size(), 6u);
    EXPECT_EQ(call.indexCount, 12);
    // The first point (-1, 0) sits at device (50, 50), the band 0.2 units (10 px) wide.
    EXPECT_NEAR(call.vertices[0].position.x, 50, 3);
    // The first two vertices are the two edges of the band at the first point, so their distance
    // is its width.
    EXPECT_NEAR((call.vertices[0].position - call.vertices[1].position).magnitude(), 10, 0.5);
    line->useWorldSpace(false);
    line->transform()->position({1, 0, 0});
    // In local space the last point, x = 1, moves with the object to 2, and half the width, 0.1,
    // is added: 2.1.
    EXPECT_NEAR(line->bounds().max().x, 2.1f, 1e-4);

    // Switched off, as the trail is later, so that neither adds draws to the texture count taken
    // for the lights.
    line->enabled(false);
    auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
    trail->time(0.25f);
    for (int i = 0; i < 8; ++i) {
        trail->transform()->position({i * 0.2f, 0, 0});
        Step();
    }
    EXPECT_GT(trail->positionCount(), 4);
    // A quarter second is 16 steps, so a trail adding one point a step could hold 16 plus the
    // current one.
    EXPECT_LE(trail->positionCount(), 17);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->enabled(false);

    // A global light dims lit sprites; a point light draws a glow.
    auto* sr = makeSprite("s", solidSprite("s", 255, 255, 255));
    auto* global = GameObject::Create("sun")->AddComponent<Light>();
    global->type(LightType::Global);
    global->intensity(0.5f);
    auto* point = GameObject::Create("lamp")->AddComponent<Light>();
    point->color(Color(1, 1, 0, 1));
    Step();
    EXPECT_EQ(Light::GlobalLevel(), Color(0.5f, 0.5f, 0.5f, 1));
    auto textures = dev.drawnTextures();
    // One draw is the sprite and the other is the point light's glow, which comes last and is
    // additive.
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(geometry().back().blend, BlendMode::Additive);
    for (auto& c : dev.calls())
        if (c.kind == NullRenderDevice::Kind::Geometry && c.texture == "s") {
            // Half of 255 is 127.5, rounded up to 128.
            EXPECT_EQ(c.vertices[0].r, 128);
        }
    // An unlit sprite ignores the global level, which is still 0.5, and returns to 255.
    sr->lit(false);
    Step();
    for (auto& c : dev.calls())
        if (c.kind == NullRenderDevice::Kind::Geometry && c.texture == "s") {
            EXPECT_EQ(c.vertices[0].r, 255);
        }
}

TEST_F(RenderFeaturesTest, TextDrawsAndMeasures) {
    useOffscreen(200, 100);
    auto arial = Font::Find("Arial.ttf");
    EXPECT_EQ(arial->file(), Font::DefaultFile());
    // Both spellings lead to the same font object, with or without the file ending.
    EXPECT_EQ(Font::Find("Arial"), arial);
    RenderDevice& dev = Graphics::device();
    Vector2 one = dev.MeasureText("Hello", arial.get(), 20);
    Vector2 two = dev.MeasureText("Hello Hello", arial.get(), 20);
    EXPECT_GT(one.x, 20);
    EXPECT_GT(two.x, one.x * 1.8f);
    // The limit leaves room for one word plus 5 pixels, so the second word wraps and the height
    // doubles.
    Vector2 wrapped = dev.MeasureText("Hello Hello", arial.get(), 20, one.x + 5);
    EXPECT_NEAR(wrapped.y, one.y * 2, 1);
    EXPECT_LE(wrapped.x, one.x + 5);

    // The text is drawn straight on the device, without a camera, so the test opens and closes the
    // frame itself and reads the pixels after the end.
    dev.BeginFrame(Color(0, 0, 0, 1));
    TextDraw t;
    t.text = "Hi";
    t.font = arial.get();
    t.pixelSize = 30;
    t.color = Color(1, 1, 0, 1);
    t.rect = Rect(100, 0, 100, 100);
    t.align = TextAlign::MiddleCenter;
    t.outline = true;
    dev.DrawText(t);
    dev.EndFrame();
    std::vector<std::uint8_t> px;
    ASSERT_TRUE(dev.ReadPixels(px));
    int yellow = 0, left = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // Rows of 200 pixels at four bytes each; pixel (x, y) starts at (y * 200 + x) * 4.
            const std::uint8_t* p = &px[(y * 200 + x) * 4];
            bool lit = p[0] > 200 && p[1] > 200 && p[2] < 60;
            // Yellow pixels are counted on either side of x = 100, the left edge of the text's
            // rectangle; one on the left means that the text left its area.
            if (lit) (x >= 100 ? yellow : left)++;
        }
    EXPECT_GT(yellow, 30);
    EXPECT_EQ(left, 0);
}

TEST_F(RenderFeaturesTest, BadPicturesLogOnceAndDrawNothing) {
    auto assets = makeAssets({});
    writeFile("assets/Resources/Sprites/broken.png", "\x89PNG\r\n\x1a\nnot really");
    writeFile("assets/Resources/Sprites/huge.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5000\" height=\"10\"><rect width=\"5000\" "
              "height=\"10\"/></svg>");
    writeFile("assets/Resources/Sprites/hugebox.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 "
                                                      "0 100 4097\"><rect width=\"9\" height=\"9\"/></svg>");
    // A PNG header declaring 5000 x 5000 pixels.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0", 29);
    // The string was built with an explicit length of 29, because the header contains zero bytes
    // at which a plain literal would have ended.
    writeFile("assets/Resources/Sprites/hugepng.png", png);
    RestartWith(assets, false);
    auto& dev = useNull();
    makeCamera();
    for (const char* name :
         {"Sprites/broken", "Sprites/huge", "Sprites/hugebox", "Sprites/hugepng", "Sprites/none"}) {
        auto s = Resources::Load<Sprite>(name);
        // A failed load may give no sprite at all or one without a texture; both are accepted, and
        // the renderer made from it must draw nothing.
        EXPECT_FALSE(s && s->texture()) << name;
        makeSprite(name, s);
        Resources::Load<Sprite>(name); // again: no second line
    }
    Step();
    EXPECT_TRUE(dev.drawnTextures().empty());
    EXPECT_EQ(countLogged("Sprites/broken"), 1);
    EXPECT_EQ(countLogged("Sprites/none"), 1);
    EXPECT_EQ(countLogged("5000x10, larger than 4096x4096"), 1);
    // This SVG has no width or height, so its size is taken from the viewBox. A height of 4097 is
    // one pixel over the limit of 4096, and a width of 100 does not make up for it.
    EXPECT_EQ(countLogged("100x4097, larger than 4096x4096"), 1);
    EXPECT_EQ(countLogged("5000x5000, larger than 4096x4096"), 1);
}

} // namespace
} // namespace engine::testing
