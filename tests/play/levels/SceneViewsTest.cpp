// What the camera of a scene shows: the space level's world canvas and result stars, the menu's sky at the
// camera's start, and the cloud fight without the frame's bar (its weather figure stands for it).
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ResultPanel.h"

namespace {

class SceneViewsTest : public engine::testing::EngineFixture {
protected:
    // One step runs before the camera is fetched, so the tests look at the scene after its first
    // frame.
    engine::Camera* Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
        return engine::Camera::main();
    }
    // A missing object is recorded with its path but does not end the test, because a fatal
    // assertion cannot be used in a function that returns a value. Callers must check the pointer
    // themselves before using it.
    static engine::GameObject* Find(const char* path) {
        engine::GameObject* g = engine::GameObject::Find(path);
        EXPECT_TRUE(g) << path;
        return g;
    }
};

TEST_F(SceneViewsTest, TheSpaceCanvasIsTheViewAndTheResultShowsTheEarnedStarsOnly) {
    engine::Camera* cam = Load("PlayGroundSpace");
    ASSERT_TRUE(cam);
    engine::GameObject* canvas = Find("Space/StarCanvas");
    ASSERT_TRUE(canvas);
    auto* rt = dynamic_cast<engine::RectTransform*>(canvas->transform());
    ASSERT_TRUE(rt);
    // The lossy scale turns the canvas's own units into world units. The orthographic size is half
    // the view's height, so a size of 5 with an aspect of 1.6 calls for a canvas 10 high and 16
    // wide.
    const engine::Vector3 scale = canvas->transform()->lossyScale();
    EXPECT_NEAR(rt->rect().height * scale.y, 2 * cam->orthographicSize(), 0.05);
    EXPECT_NEAR(rt->rect().width * scale.x, 2 * cam->orthographicSize() * cam->aspect(), 0.05);

    engine::GameObject* panel = engine::GameObject::Find("Space/Canvas");
    ASSERT_TRUE(panel);
    engine::Transform* result = panel->transform()->Find("ResultPanel");
    ASSERT_TRUE(result);
    result->gameObject()->GetComponent<ResultPanelUI>()->ShowPanel(1);
    StepSeconds(3);
    engine::Transform* stars = result->Find("Stars");
    ASSERT_TRUE(stars);
    int shown = 0;
    // A star counts as shown by its own x scale, not by whether it is active; at 0.5 or below it
    // counts as hidden.
    for (int i = 0; i < stars->childCount(); ++i)
        shown += stars->GetChild(i)->localScale().x > 0.5f;
    EXPECT_EQ(shown, 1);
}

TEST_F(SceneViewsTest, TheMenuSkyCoversTheCameraAtItsStart) {
    engine::Camera* cam = Load("MainMenu");
    ASSERT_TRUE(cam);
    // The start height is written out rather than read from the camera, so the check does not
    // depend on where the camera is after the first step.
    const float top = 3 + cam->orthographicSize(); // the camera starts 3 units up
    const float halfWidth = cam->orthographicSize() * cam->aspect();
    engine::GameObject* backdrop = Find("Backdrop");
    ASSERT_TRUE(backdrop);
    // The limits start inside out, so if no sky piece is found all three checks below fail.
    float skyTop = -1e9f, skyLeft = 1e9f, skyRight = -1e9f;
    for (int i = 0; i < backdrop->transform()->childCount(); ++i) {
        engine::Transform* t = backdrop->transform()->GetChild(i);
        // This matches only names that begin with "sky_"; other children of the backdrop do not
        // count as cover.
        if (t->gameObject()->name().rfind("sky_", 0) != 0) continue;
        const engine::Bounds b = t->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds();
        skyTop = std::max(skyTop, b.max().y);
        skyLeft = std::min(skyLeft, b.min().x);
        skyRight = std::max(skyRight, b.max().x);
    }
    EXPECT_GE(skyTop, top);
    EXPECT_LE(skyLeft, -halfWidth);
    EXPECT_GE(skyRight, halfWidth);
}

TEST_F(SceneViewsTest, TheCloudFightHidesTheFramesBar) {
    Load("Fight_Cloud");
    // The bar's back and the bar are separate objects with an Image each, so both must be
    // disabled; the objects themselves have to stay findable.
    for (const char* path : {"FightFrame/Canvas/BarBack", "FightFrame/Canvas/BarBack/Bar"}) {
        engine::GameObject* g = Find(path);
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->GetComponent<engine::Image>()->enabled()) << path;
    }
}

} // namespace
