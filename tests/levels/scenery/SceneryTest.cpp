// The scrolling backdrops and the weather: layer speeds, drift, recycling and decorations, the speed control
// from the vehicles' events, the clouds' recycling and colours, and the levitating cloud.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "levels/scenery/CloudLevitateScr.h"
#include "levels/scenery/CloudsControler.h"
#include "levels/scenery/GroundRotate.h"
#include "levels/scenery/ParalaxBackground.h"
#include "levels/scenery/ParalaxPlanDecorated.h"
#include "levels/scenery/ParalaxSpeedController.h"
#include "levels/scenery/ParallaxScrollingBackground.h"
#include "levels/travel/AHeroRoadController.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::GameObject;

// Shared stage for the backdrop tests. The tests wire the components by hand through Layer and
// Backdrop, then advance the engine in fixed frames, 64 to a second, so distances can be worked
// out as speed times seconds. CloudsTest builds on the same camera.
class SceneryTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* c = GameObject::Create("Main Camera");
        c->tag("MainCamera");
        // Orthographic size 7 is half the view height, so at 16:9 the view reaches 7 x 16/9 =
        // 12.44 units to either side. The aspect also enters the limit at which tiles are
        // recycled, so changing it shifts the timings below.
        cam = c->AddComponent<engine::Camera>();
        cam->orthographic(true);
        cam->orthographicSize(7);
        cam->aspect(16.f / 9.f);
        // 1000 px at 100 px a unit: tiles 10 units wide.
        auto texture =
            engine::Texture2D::Create("tile", 1000, 100, std::vector<std::uint8_t>(1000 * 100 * 4, 255));
        tile = engine::Sprite::Create(texture, {0, 0, 1000, 100});
    }
    /// A layer of `n` tiles of width 10 with factor `factor`, decorated or not.
    template <class P = ParalaxPlan> P* Layer(float factor, int n = 3) {
        GameObject* g = GameObject::Create("Layer");
        auto* p = g->AddComponent<P>();
        p->secondPlanParalax = factor;
        p->BackgroundGroup = g->transform();
        p->Sprites = {tile};
        // BacksT and BacksSR are filled in step: index i must name the same tile in both. The
        // tiles are left at local zero, so any spacing a test finds later was laid out by the plan
        // itself. With n = 0 the layer is bare and only its own movement can be measured.
        for (int i = 0; i < n; ++i) {
            GameObject* t = GameObject::Create("Tile", g->transform());
            auto* r = t->AddComponent<engine::SpriteRenderer>();
            r->sprite(tile);
            p->BacksT.emplace_back(t->transform());
            p->BacksSR.emplace_back(r);
        }
        return p;
    }
    ParalaxBackground* Backdrop(std::vector<ParalaxPlan*> plans, float speed) {
        GameObject* g = GameObject::Create("Backdrop");
        auto* b = g->AddComponent<ParalaxBackground>();
        b->Cam = cam;
        b->ActionCamT = cam->transform();
        for (auto* p : plans)
            b->Paralaxers.emplace_back(p);
        b->Movespeed = speed;
        // One frame runs once the camera, layers and speed are set, so the components start with
        // complete fields. At a speed other than zero the layers have already moved by one frame
        // when the caller gets the backdrop, which is why tests read their start position
        // afterwards.
        Step();
        return b;
    }
    engine::Camera* cam = nullptr;
    std::shared_ptr<engine::Sprite> tile;
};

TEST_F(SceneryTest, LayersMoveAtSpeedTimesFactorAndDriftByTheirOffset) {
    struct Case {
        float factor, offsetX, speed, perSecond;
    };
    for (const Case& c :
         {Case{2, 0, 4.5f, 9}, Case{1, 0, 4.5f, 4.5f}, Case{1, 0.1f, 4.5f, 4.5f + 6.4f}, Case{2, 0, 0, 0}}) {
        // No tiles are needed, since only the layer's own transform is compared. The third case
        // adds 0.1 x 64 = 6.4 units of drift to 4.5 x 1, which makes 10.9 a second. Offset.y is
        // not summed over the frames: the height stays at 1.5.
        auto* l = Layer(c.factor, 0);
        l->Offset = {c.offsetX, 1.5f};
        auto* b = Backdrop({l}, c.speed);
        const float x0 = l->transform()->position().x;
        StepSeconds(1);
        // Offset.x is added on each of the 64 frames of a second in which the camera advances.
        EXPECT_NEAR(x0 - l->transform()->position().x, c.perSecond, 0.01) << c.factor << " " << c.offsetX;
        EXPECT_NEAR(l->transform()->position().y, 1.5f, 1e-4);
        // Earlier pairs are switched off so that they do not keep scrolling beside the next case.
        b->gameObject()->SetActive(false);
        l->gameObject()->SetActive(false);
    }
}

TEST_F(SceneryTest, DecoratedTilesStartThirtyThreeApartAndTheFirstIsRecycledToSeventyFive) {
    auto* d = Layer<ParalaxPlanDecorated>(1);
    Backdrop({d}, 10);
    EXPECT_NEAR(d->BacksT[0]->localPosition().x, 0, 1e-4);
    EXPECT_NEAR(d->BacksT[1]->localPosition().x, 33, 1e-4);
    EXPECT_NEAR(d->BacksT[2]->localPosition().x, 66, 1e-4);
    EXPECT_NEAR(d->SpriteShift, 25, 1e-4);
    // The first tile goes once its world x is below -(aspect x 6.45) - 0.8 x 25 = -31.47.
    StepSeconds(3.3);
    EXPECT_NEAR(d->BacksT[0]->localPosition().x, 75, 1e-4);
    EXPECT_EQ(d->ActiveBackground, 1);
}

TEST_F(SceneryTest, RunningBackwardsNeverRecyclesAndTheStopHoldsTheLayers) {
    auto* l = Layer(1);
    auto* b = Backdrop({l}, 10);
    b->goBack = true;
    // Five seconds at 10 units carry the layer about 50 to the right, well clear of the bound of
    // 40. The first tile's local x must still be 0, because a recycled tile would have been given
    // another local place.
    StepSeconds(5);
    EXPECT_NEAR(l->BacksT[0]->localPosition().x, 0, 1e-4);
    EXPECT_GT(l->transform()->position().x, 40); // moved right
    b->Stop();
    const float x = l->transform()->position().x;
    StepSeconds(1);
    EXPECT_EQ(l->transform()->position().x, x);
}

TEST_F(SceneryTest, ADecorationSlotWithoutATemplateStaysEmpty) {
    auto* d = Layer<ParalaxPlanDecorated>(1, 2);
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->SetActive(false);
    // One background with two slots, at (1, 2) and (3, 4). Only slot 0 gets a template below, so
    // both tiles must end up with a list of one object rather than a null entry for slot 1.
    d->BackgroundDecPos = {{{{1, 2}, {3, 4}}}};
    ParalaxPlanDecorated::BackDecorFixedPos slot0;
    slot0.Pos = 0;
    slot0.Templates = {lamp};
    d->DecFixedTemplates = {{0, {slot0}}};
    d->emptyDecorationChance = -1; // every slot is tried
    d->DecFixedChance = -1;        // every draw passes
    Backdrop({d}, 0);
    ASSERT_EQ(d->DecObjects.size(), 2u);
    for (const auto& list : d->DecObjects) {
        ASSERT_EQ(list.size(), 1u); // slot 1 has no template
        EXPECT_NEAR(list[0]->transform()->localPosition().x, 1, 1e-4);
        EXPECT_NEAR(list[0]->transform()->localPosition().z, 0.01f, 1e-5);
    }
    // Release must drop the per-tile lists themselves, not just empty them, so the outer container
    // is checked.
    d->Release();
    EXPECT_TRUE(d->DecObjects.empty());
}

TEST_F(SceneryTest, TheSpeedControlFollowsTheVehiclesAndRunsBackForAFifthOfASecond) {
    auto* b = Backdrop({}, 0);
    auto* sc = GameObject::Create("Speed")->AddComponent<ParalaxSpeedController>();
    // The backdrop has to be assigned before the first event is raised. No frame runs between
    // raising an event and checking the speed, so the controller must already be listening and
    // must change Movespeed within the call.
    sc->ParalaxBack = b;
    AHeroRoadController::SpeadFaster();
    EXPECT_EQ(b->Movespeed, 21);
    AHeroRoadController::StopSpeedBack();
    EXPECT_EQ(b->Movespeed, 20);
    EXPECT_TRUE(b->goBack);
    // A quarter of a second is 16 frames, just past the fifth of a second the backward run lasts.
    // By then the speed must have gone from 20 to 10 and the direction must be forward again.
    StepSeconds(0.25);
    EXPECT_EQ(b->Movespeed, 10);
    EXPECT_FALSE(b->goBack);
}

class CloudsTest : public SceneryTest {
protected:
    // Builds the controller on an inactive object and activates it last, so its fields are filled
    // before it goes live. The template has no gravity, so clouds do not fall, and its mid-grey
    // colour is a marker: a red value of 0.5 later shows that Init left the look alone.
    CloudsControler* Clouds(int count) {
        GameObject* tpl = GameObject::Create("Cloud");
        tpl->SetActive(false);
        tpl->AddComponent<engine::Rigidbody2D>()->gravityScale(0);
        tpl->AddComponent<engine::SpriteRenderer>()->color({0.5f, 0.5f, 0.5f, 1});
        GameObject* g = GameObject::Create("Clouds");
        g->SetActive(false);
        auto* c = g->AddComponent<CloudsControler>();
        c->Cam = cam;
        c->ActionCamera = cam->transform();
        c->CloudTemplates = {tpl};
        c->CloudsCount = count;
        g->SetActive(true);
        return c;
    }
};

TEST_F(CloudsTest, ARecycledCloudComesBackFiveToFifteenBeyondTheRightEdge) {
    auto* c = Clouds(6);
    c->Init();
    const float right = c->ScreenHalfWidth;
    // At -100 the clouds are far beyond the left edge, so a single Process call has to bring them
    // all back. The height range checked below ends at 7, the top of the view, and the negative
    // velocity carries them left into sight.
    for (auto& t : c->Clouds_Transform)
        t->position({-100, 0, 0});
    c->Process();
    for (auto& t : c->Clouds_Transform) {
        EXPECT_GE(t->position().x, right + 5 - 1e-4);
        EXPECT_LE(t->position().x, right + 15 + 1e-4);
        EXPECT_GE(t->position().y, 2.5f - 1e-4);
        EXPECT_LE(t->position().y, 7 + 1e-4);
    }
    for (auto& r : c->Clouds_RigidB)
        EXPECT_LT(r->velocity().x, 0);
}

TEST_F(CloudsTest, WhiteCloudsKeepTheirTemplateLookAndShadowAtInit) {
    auto* c = Clouds(2);
    c->Init(); // CloudsColor starts white: nothing changes
    EXPECT_FALSE(c->Shadow);
    EXPECT_EQ(c->Clouds_Renderer[0]->color().r, 0.5f);
    // Any colour other than white would do to leave the default; black also shows that CloudsColor
    // is not copied to the renderer, whose red becomes 1 while its alpha lands between 0.7 and
    // 0.9.
    c->CloudsColor = {0, 0, 0, 1};
    c->Init();
    EXPECT_TRUE(c->Shadow);
    EXPECT_EQ(c->Clouds_Renderer[0]->color().r, 1);
    EXPECT_GE(c->Clouds_Renderer[0]->color().a, 0.7f);
    EXPECT_LE(c->Clouds_Renderer[0]->color().a, 0.9f);
}

TEST_F(SceneryTest, ALevitatingCloudHoldsStillWhileTheGameIsPaused) {
    auto* l = GameObject::Create("Cloud")->AddComponent<CloudLevitateScr>();
    Step(10);
    const auto moved = l->transform()->localPosition();
    EXPECT_NE(moved.x, 0);
    // Frames still run at time scale 0, so the equality is exact: the cloud may not move even
    // slightly. The scale is static and outlives the component, hence the return to 1 before the
    // test ends.
    engine::Time::timeScale(0);
    Step(10);
    EXPECT_EQ(l->transform()->localPosition().x, moved.x);
    engine::Time::timeScale(1);
}

TEST_F(SceneryTest, AScrollingLayerTrailsACopyAndWrapsIntoOneTile) {
    GameObject* layer = GameObject::Create("Layer");
    layer->transform()->position({3, 1, 0});
    auto* s = GameObject::Create("Scroller")->AddComponent<ParallaxScrollingBackground>();
    s->scrollSpeed = 2;
    ParallaxScrollingBackground::PSBElement e;
    e.layer = layer->transform();
    e.tileSize = 10;
    e.speedRatio = 2;
    s->layers = {e};
    Step();
    ASSERT_EQ(layer->transform()->childCount(), 1);
    // The copy sits one tile to the left because the layer moves right: while x runs from 0 to 10,
    // the copy covers the gap opening behind it.
    EXPECT_EQ(layer->transform()->GetChild(0)->localPosition().x, -10);
    StepSeconds(2); // 4 units a second from 3: past 10 it wraps
    const float x = layer->transform()->position().x;
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
    // Speed 2 times ratio 2 gives 4 units a second. After about 2 s the layer has come from 3 to
    // just over 11 and wrapped to just over 1. The tolerance of 0.1 allows for one frame of
    // movement, 4/64 = 0.06.
    EXPECT_NEAR(x, std::fmod(3 + 4 * static_cast<float>(engine::Time::time()), 10.f), 0.1);
}

TEST_F(SceneryTest, TheGroundTurnsFiveDegreesASecond) {
    auto* g = GameObject::Create("Ground")->AddComponent<GroundRotate>();
    Step();
    const float y0 = g->transform()->eulerAngles().y;
    StepSeconds(2);
    // The tolerance is a little more than one frame's turn, 5/64 = 0.08 degrees.
    EXPECT_NEAR(g->transform()->eulerAngles().y - y0, 10, 0.1);
}

} // namespace
