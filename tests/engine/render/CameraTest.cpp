// Cameras: which one is main, the list, point conversions, culling mask, and draw order by depth.
#include "RenderTestSupport.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayer.h"

namespace engine::testing {
namespace {

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, MainCameraByTagThenNameThenFirst) {
    // The assertions below take away the winning rule one step at a time, so the order of these
    // calls matters: each expected camera depends on which earlier ones are still active and
    // enabled.
    useNull();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = makeCamera("First");
    Camera* named = makeCamera("Main Camera");
    EXPECT_EQ(Camera::main(), named);
    Camera* tagged = makeCamera("Other");
    tagged->gameObject()->tag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Deactivating the object takes its camera out of the choice although the tag stays on it, so
    // the name rule decides again.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), named);
    named->enabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Both the inactive and the disabled camera are left out of the count, which leaves just the
    // first.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    tagged->gameObject()->SetActive(true);
    // The named camera is still disabled here, so the list holds two of the three, with the first
    // one ahead of the reactivated one.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{first, tagged}));
}

TEST_F(CameraTest, PointConversions) {
    useNull(200, 100);
    // Size 1 is half the view's height, so the 200 x 100 screen shows 4 x 2 units at 50 pixels a
    // unit. With the centre at (2, 1), world x runs from 0 to 4 and y from 0 to 2.
    Camera* c = makeCamera("Main Camera", {2, 1, -10}, 1);
    EXPECT_FLOAT_EQ(c->aspect(), 2.f);
    struct Case {
        Vector3 world, screen, viewport;
    } cases[] = {
        {{2, 1, 0}, {100, 50, 10}, {0.5f, 0.5f, 10}},
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 10}},
        {{4, 2, 5}, {200, 100, 15}, {1, 1, 15}},
        {{3, 0.5f, -10}, {150, 25, 0}, {0.75f, 0.25f, 0}},
    };
    // Each row is checked in both directions. For (3, 0.5, -10): x is 3 * 50 = 150, y is 0.5 * 50
    // = 25 counted upwards, and z is the distance from the camera, -10 - (-10) = 0. The viewport
    // form divides x and y by the screen size and keeps the same z.
    for (auto& k : cases) {
        EXPECT_EQ(c->WorldToScreenPoint(k.world), k.screen) << k.world.x << "," << k.world.y;
        EXPECT_EQ(c->WorldToViewportPoint(k.world), k.viewport);
        EXPECT_EQ(c->ScreenToWorldPoint(k.screen), k.world);
        EXPECT_EQ(c->ViewportToWorldPoint(k.viewport), k.world);
        EXPECT_EQ(c->ScreenToViewportPoint(k.screen), k.viewport);
    }
    // The ray leaves from the near clip plane and not from the camera's position, hence
    // nearClipPlane() added to -10 in the expected origin.
    Ray r = c->ScreenPointToRay({150, 25, 0});
    EXPECT_EQ(r.origin, Vector3(3, 0.5f, -10 + c->nearClipPlane()));
    EXPECT_EQ(r.direction, Vector3(0, 0, 1));
    // A viewport rectangle moves the screen mapping.
    c->rect(Rect(0.5f, 0, 0.5f, 1));
    // The right half of the screen is 100 x 100 pixels, so the aspect falls to 1 and the camera's
    // centre lands at x = 100 + 50 = 150.
    EXPECT_FLOAT_EQ(c->aspect(), 1.f);
    EXPECT_EQ(c->WorldToScreenPoint({2, 1, 0}), Vector3(150, 50, 10));
}

// A projection set by code (a shear, as a wobble effect sets it) moves drawing and conversions alike, until
// it is reset; without one the projection follows size and aspect.
TEST_F(CameraTest, ProjectionOverrideMovesDrawingAndConversions) {
    auto& dev = useNull(200, 100);
    Camera* c = makeCamera("Main Camera", {2, 1, -10}, 1);
    EXPECT_FALSE(c->hasProjectionOverride());
    EXPECT_EQ(c->projectionMatrix(), Matrix4x4::Ortho(-2, 2, -1, 1, c->nearClipPlane(), c->farClipPlane()));
    // The square spans y 1.5 to 2.5 while the view ends at y = 2. Its upper corners are therefore
    // off the screen, and the check needs the device to receive them unclipped.
    makeSprite("Dot", solidSprite("dot", 255, 0, 0), {2, 2, 0}); // one unit square
    // Each drawn corner sits where the camera maps that corner of the square (device y is down).
    auto drawnLikeConversions = [&] {
        Step();
        int matched = 0;
        for (auto& call : dev.calls())
            if (call.kind == NullRenderDevice::Kind::Geometry)
                for (auto& v : call.vertices)
                    for (Vector3 w : {Vector3{1.5f, 1.5f, 0}, Vector3{2.5f, 1.5f, 0}, Vector3{2.5f, 2.5f, 0},
                                      Vector3{1.5f, 2.5f, 0}}) {
                        // The projected point is worked out afresh for each vertex, so the same
                        // lambda serves before and after the projection changes. The corners lie
                        // far more than 0.05 pixels apart, so a vertex can match one of them at
                        // most, and a result of 4 means that all matches came from separate
                        // vertices.
                        Vector3 sp = c->WorldToScreenPoint(w);
                        if (std::abs(v.position.x - sp.x) < 0.05f &&
                            std::abs(v.position.y - (100 - sp.y)) < 0.05f)
                            ++matched;
                    }
        return matched;
    };
    EXPECT_EQ(drawnLikeConversions(), 4);
    EXPECT_EQ(c->WorldToScreenPoint({2, 2, 0}), Vector3(100, 100, 10));

    Matrix4x4 wobble = c->projectionMatrix();
    // The plain matrix scales x by 1/2 and y by 1. These two off-diagonal terms give clip x = 0.5
    // * x + 0.1 * y and clip y = 0.2 * x + y, measured from the camera's centre.
    wobble(0, 1) += 0.1f; // x leans with y
    wobble(1, 0) += 0.2f; // y leans with x
    c->projectionMatrix(wobble);
    EXPECT_TRUE(c->hasProjectionOverride());
    EXPECT_EQ(drawnLikeConversions(), 4);
    // One unit above the centre: clip x 0.1, so 0.05 of the width (10 px) to the right.
    Vector3 s = c->WorldToScreenPoint({2, 2, 0});
    EXPECT_NEAR(s.x, 110, 1e-3f);
    EXPECT_NEAR(s.y, 100, 1e-3f);
    s = c->WorldToScreenPoint({3, 1, 0}); // one unit right: clip y 0.2, 10 px up
    EXPECT_NEAR(s.x, 150, 1e-3f);
    EXPECT_NEAR(s.y, 60, 1e-3f);
    // The way back has to undo the shear as well as the scale. The last point lies outside the
    // view, so the conversions must not clamp to the screen.
    for (Vector3 w : {Vector3{2, 1, 0}, Vector3{0.5f, 1.7f, 3}, Vector3{-3, 4, 0}}) {
        Vector3 back = c->ScreenToWorldPoint(c->WorldToScreenPoint(w));
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
        EXPECT_NEAR(back.z, w.z, 1e-4f);
    }
    // The override holds over size changes until it is reset.
    c->orthographicSize(2);
    EXPECT_EQ(c->projectionMatrix(), wobble);
    c->ResetProjectionMatrix();
    EXPECT_FALSE(c->hasProjectionOverride());
    // The size of 2 set during the override shows only now: half the height is 2 units, so a unit
    // is 25 pixels and a point 2 units above the centre lands at y = 50 + 50 = 100.
    EXPECT_EQ(c->WorldToScreenPoint({2, 3, 0}), Vector3(100, 100, 10));
    // A flat projection answers the camera's centre instead of dividing by zero.
    c->projectionMatrix(Matrix4x4());
    // The expected value is the camera's own position, its z of -10 included.
    EXPECT_EQ(c->ScreenToWorldPoint({10, 10, 0}), Vector3(2, 1, -10));
}

TEST_F(CameraTest, ProjectionFieldReadsRowsOrSixteenNumbers) {
    struct Case {
        const char* json;
        bool ok;
    } cases[] = {
        {"[[1,0.5,0,0],[0.25,1,0,0],[0,0,1,0],[0,0,0,1]]", true},
        {"[1,0.5,0,0, 0.25,1,0,0, 0,0,1,0, 0,0,0,1]", true},
        {"[[1,0.5,0,0],[0.25,1,0,0],[0,0,1,0]]", false},
        {"[1,2,3]", false},
        {"[[1,\"x\",0,0],[0,1,0,0],[0,0,1,0],[0,0,0,1]]", false},
    };
    // The target starts as identity and each case has its own context, so errors do not add up
    // across cases. A refused value must leave the target as it was: the 0.5 in the three-row case
    // may not reach m(0, 1). The unequal 0.5 and 0.25 would show rows and columns being swapped.
    for (auto& k : cases) {
        LoadContext ctx;
        Matrix4x4 m = Matrix4x4::identity();
        FieldCodec<Matrix4x4>::Read(nlohmann::json::parse(k.json), m, ctx);
        EXPECT_EQ(ctx.errors == 0, k.ok) << k.json;
        EXPECT_FLOAT_EQ(m(0, 1), k.ok ? 0.5f : 0.f) << k.json;
        EXPECT_FLOAT_EQ(m(1, 0), k.ok ? 0.25f : 0.f) << k.json;
        EXPECT_FLOAT_EQ(m(3, 3), 1.f) << k.json;
    }
}

TEST_F(CameraTest, DrawOrderCullingAndDisabledRenderers) {
    auto& dev = useNull();
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    Camera* a = makeCamera("A");
    a->depth(2);
    Camera* b = makeCamera("B");
    // Bit n of the mask stands for layer n, so 1u << 5 admits just the objects on layer 5.
    b->cullingMask(LayerMask(1u << 5));
    makeSprite("f", solidSprite("front", 1, 1, 1), {}, "Front", 0);
    // An order of 100 does not lift this sprite above the others: the sorting layer is compared
    // first, and the order only counts within a layer.
    makeSprite("b", solidSprite("back", 1, 1, 1), {}, "Back", 100);
    auto* d1 = makeSprite("d1", solidSprite("d1", 1, 1, 1), {0, 0, 0}, "Default", 3);
    makeSprite("d0", solidSprite("d0", 1, 1, 1), {0, 0, 0}, "Default", -3);
    auto* layered = makeSprite("l5", solidSprite("l5", 1, 1, 1), {}, "Default", 0);
    layered->gameObject()->layer(5);
    makeSprite("away", solidSprite("away", 1, 1, 1), {50, 0, 0});
    Step();
    // B (depth 0) first and sees only layer 5; then A sees everything in view.
    EXPECT_EQ(dev.drawnTextures(), (std::vector<std::string>{"l5", "back", "d0", "l5", "d1", "front"}));
    // With its only visible object inactive, B adds no textures, and the list is A's pass alone.
    d1->enabled(false);
    layered->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(dev.drawnTextures(), (std::vector<std::string>{"back", "d0", "front"}));
    d1->sortingLayerName("Unknown layer");
    d1->enabled(true);
    Step();
    // A renderer with an unknown layer name is still drawn. It takes the place its order of 3
    // gives it in the Default layer, after d0 and before the Front layer.
    EXPECT_EQ(dev.drawnTextures(), (std::vector<std::string>{"back", "d0", "d1", "front"}));
    EXPECT_EQ(countLogged("Unknown sorting layer 'Unknown layer'"), 1);
}

// The screen is cleared once a frame: in the first camera's colour when it fills the screen; a camera with a
// smaller viewport clears only its own rectangle.
TEST_F(CameraTest, ScreenIsClearedOncePerFrame) {
    auto& dev = useNull();
    // The flag beside each colour is false for a clear of the whole screen and true for one
    // limited to an area.
    auto clears = [&] {
        std::vector<std::pair<Color, bool>> out; // colour, limited to an area
        for (const auto& c : dev.calls())
            if (c.kind == NullRenderDevice::Kind::Clear) out.emplace_back(c.color, c.hasArea);
        return out;
    };
    Camera* full = makeCamera("Full");
    full->backgroundColor(Color(1, 0, 0, 1));
    Step();
    EXPECT_EQ(clears(), (std::vector<std::pair<Color, bool>>{{Color(1, 0, 0, 1), false}}));
    Camera* half = makeCamera("Half");
    half->depth(1);
    half->rect(Rect(0.5f, 0, 0.5f, 1));
    half->backgroundColor(Color(0, 1, 0, 1));
    Step();
    EXPECT_EQ(clears(),
              (std::vector<std::pair<Color, bool>>{{Color(1, 0, 0, 1), false}, {Color(0, 1, 0, 1), true}}));
    full->depth(2); // the half camera is drawn first now: the frame starts black
    // Full now comes second, so its clear is limited to an area too, even though its rectangle is
    // the whole screen. Only the clear that opens the frame has no area.
    Step();
    EXPECT_EQ(clears(),
              (std::vector<std::pair<Color, bool>>{
                  {Color(0, 0, 0, 1), false}, {Color(0, 1, 0, 1), true}, {Color(1, 0, 0, 1), true}}));
}

TEST_F(CameraTest, CameraMadeInCodeSeesSceneDataSprites) {
    // The sorting layers come from the project data here, where "UI" is the second entry. That is
    // why the sprite's layer index is expected to be 1.
    auto assets = makeAssets({"Main"}, "\"sortingLayers\": [\"Default\", \"UI\"]");
    writeFile("assets/scenes/Main.json", R"({"objects":[
      {"name":"Main Camera","tag":"MainCamera","transform":{"position":[0,0,-10]},
       "components":[{"type":"Camera","orthographicSize":2,"backgroundColor":[1,0,0,1],"depth":-1}]},
      {"name":"S","components":[{"type":"SpriteRenderer","sortingLayerName":"UI","sortingOrder":4,
        "color":[1,0.5,0.5,1],"flipX":true}]}]})");
    RestartWith(assets);
    auto& dev = useNull();
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    Step(2);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 2.f);
    EXPECT_FLOAT_EQ(cam->depth(), -1.f);
    auto* sr = GameObject::Find("S")->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->sortingLayerName(), "UI");
    EXPECT_EQ(sr->sortingLayerIndex(), 1);
    EXPECT_EQ(sr->sortingOrder(), 4);
    EXPECT_TRUE(sr->flipX());
    // Asserted and not just expected, because front() on an empty list is undefined.
    ASSERT_FALSE(dev.calls().empty());
    EXPECT_EQ(dev.calls().front().kind, NullRenderDevice::Kind::Clear);
    EXPECT_EQ(dev.calls().front().color, Color(1, 0, 0, 1));
}

TEST_F(CameraTest, RenderersOfATornDownSceneLeaveTheRegistryAtOnce) {
    auto assets = makeAssets({"Main", "Next"});
    writeFile("assets/scenes/Main.json", R"({"objects":[
      {"name":"Main Camera","transform":{"position":[0,0,-10]},"components":[{"type":"Camera"}]},
      {"name":"S","components":[{"type":"SpriteRenderer"}],"children":[
        {"name":"T","components":[{"type":"SpriteRenderer"}]}]}]})");
    writeFile("assets/scenes/Next.json", R"({"objects":[
      {"name":"Main Camera","transform":{"position":[0,0,-10]},"components":[{"type":"Camera"}]}]})");
    RestartWith(assets);
    useNull();
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    Step();
    // These two pointers serve as keys to search for. After the next scene is loaded they are
    // compared but never dereferenced, since their objects are gone.
    const Renderer* s = GameObject::Find("S")->GetComponent<SpriteRenderer>();
    const Renderer* t = GameObject::Find("S/T")->GetComponent<SpriteRenderer>();
    const auto& registry = Renderer::registry();
    // Both must be registered now, or the zero counts after the load would prove nothing.
    ASSERT_TRUE(std::count(registry.begin(), registry.end(), s) &&
                std::count(registry.begin(), registry.end(), t));
    // The registry is held by reference and follows later changes, so its size is copied before
    // the load.
    const std::size_t before = registry.size();
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    Step();
    EXPECT_EQ(std::count(registry.begin(), registry.end(), s), 0);
    EXPECT_EQ(std::count(registry.begin(), registry.end(), t), 0);
    // The next scene has no renderers, so the count drops by exactly two: the parent S and its
    // child T, which is torn down with it.
    EXPECT_EQ(registry.size(), before - 2);
    Step(3); // drawn while their memory is given back
    EXPECT_EQ(registry.size(), before - 2);
}

} // namespace
} // namespace engine::testing
