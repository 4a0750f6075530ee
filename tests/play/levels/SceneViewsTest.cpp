// What the camera of a scene shows: the space level's world canvas, the space and city result stars, the
// menu's sky at the camera's start, and the cloud fight without the frame's bar (its weather figure stands
// for it).
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ResultPanel.h"

#include <utility>

namespace {

class SceneViewsTest : public engine::testing::EngineFixture {
protected:
    engine::Camera* Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
        return engine::Camera::main();
    }
    static engine::GameObject* Find(const char* path) {
        engine::GameObject* g = engine::GameObject::Find(path);
        EXPECT_TRUE(g) << path;
        return g;
    }
    /// Opens the result panel under `canvas` for `earned` stars and answers how many it shows after the
    /// growing, and how many before it (the panel open, its first star not yet grown).
    std::pair<int, int> StarsShown(const char* canvas, int earned) {
        engine::GameObject* c = Find(canvas);
        if (!c) return {-1, -1};
        engine::Transform* result = c->transform()->Find("ResultPanel");
        EXPECT_TRUE(result) << canvas;
        if (!result) return {-1, -1};
        engine::Transform* stars = result->Find("Stars");
        EXPECT_TRUE(stars) << canvas;
        if (!stars) return {-1, -1};
        auto shown = [stars] {
            int n = 0;
            for (int i = 0; i < stars->childCount(); ++i)
                n += stars->GetChild(i)->localScale().x > 0.5f;
            return n;
        };
        result->gameObject()->GetComponent<ResultPanelUI>()->ShowPanel(earned);
        Step();
        const int before = shown();
        StepSeconds(3);
        return {shown(), before};
    }
};

TEST_F(SceneViewsTest, TheSpaceCanvasIsTheViewAndTheResultShowsTheEarnedStarsOnly) {
    engine::Camera* cam = Load("PlayGroundSpace");
    ASSERT_TRUE(cam);
    engine::GameObject* canvas = Find("Space/StarCanvas");
    ASSERT_TRUE(canvas);
    auto* rt = dynamic_cast<engine::RectTransform*>(canvas->transform());
    ASSERT_TRUE(rt);
    const engine::Vector3 scale = canvas->transform()->lossyScale();
    EXPECT_NEAR(rt->rect().height * scale.y, 2 * cam->orthographicSize(), 0.05);
    EXPECT_NEAR(rt->rect().width * scale.x, 2 * cam->orthographicSize() * cam->aspect(), 0.05);

    EXPECT_EQ(StarsShown("Space/Canvas", 1), std::make_pair(1, 0));
}

TEST_F(SceneViewsTest, TheCityResultShowsTheEarnedStarsOnly) {
    for (int earned : {1, 3}) {
        SCOPED_TRACE(earned);
        Load("PlayGround_Meteor");
        EXPECT_EQ(StarsShown("CityLevel/Canvas", earned), std::make_pair(earned, 0));
    }
}

TEST_F(SceneViewsTest, TheMenuSkyCoversTheCameraAtItsStart) {
    engine::Camera* cam = Load("MainMenu");
    ASSERT_TRUE(cam);
    const float top = 3 + cam->orthographicSize(); // the camera starts 3 units up
    const float halfWidth = cam->orthographicSize() * cam->aspect();
    engine::GameObject* backdrop = Find("Backdrop");
    ASSERT_TRUE(backdrop);
    float skyTop = -1e9f, skyLeft = 1e9f, skyRight = -1e9f;
    for (int i = 0; i < backdrop->transform()->childCount(); ++i) {
        engine::Transform* t = backdrop->transform()->GetChild(i);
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
    for (const char* path : {"FightFrame/Canvas/BarBack", "FightFrame/Canvas/BarBack/Bar"}) {
        engine::GameObject* g = Find(path);
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->GetComponent<engine::Image>()->enabled()) << path;
    }
}

} // namespace
