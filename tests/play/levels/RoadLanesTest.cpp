// The road level's draw order through the real scene: the bat car, steered by a held finger into a lane, is
// drawn in front of the cars on the lanes above it and behind those on the lanes below.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/travel/AObsticle.h"
#include "levels/travel/RoadController.h"
#include "levels/travel/TravelVehicles.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace {

class RoadLanesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game state outlives the load, as after the hub; the scene's own copy gives way to it.
        auto* game = engine::GameObject::Create("State")->AddComponent<C_Game_Controller>();
        game->currentHero = Heroes::GorvaBetman;
        game->trainRoadDone = true;
        engine::SceneManager::LoadScene("PlaygroundRoad");
        Step(2);
        road = engine::Object::FindObjectOfType<RoadController>();
        car = engine::Object::FindObjectOfType<BatmobileController>();
    }

    /// Holds the finger at the height that brings the car's body onto `lane` and lets it settle there.
    void SteerInto(std::size_t lane) {
        engine::Camera* cam = engine::Camera::main();
        // The body's box sits 0.3 above the car's point.
        const engine::Vector3 at = cam->WorldToScreenPoint({0, road->box_poses[lane].y - 0.3f, 0});
        engine::Input::FeedMouseButton(0, true);
        engine::Input::FeedMousePosition({at.x, at.y});
        Step(64);
    }

    /// A car the level spawns on `lane`, with the lane's order; back to its pool before it reaches the hero.
    engine::GameObject* CarOn(int lane) {
        for (int i = 0; i < 400; ++i) {
            road->GenerateObstacle();
            engine::GameObject* o = road->currentObstacle.get();
            if (!o) continue;
            if (road->lastRandObstaclePos == lane && o->CompareTag("Buckler")) return o;
            if (auto* obstacle = o->GetComponent<AObsticle>()) obstacle->Destroy();
        }
        return nullptr;
    }

    using Key = std::tuple<int, int, float, std::uint64_t>;
    /// The first and the last place in the frame's draw order, as the render pass sorts, of what `o` draws.
    static std::pair<Key, Key> DrawSpan(const engine::GameObject* o) {
        const float camZ = engine::Camera::main()->transform()->position().z;
        std::pair<Key, Key> span{{INT_MAX, 0, 0, 0}, {INT_MIN, 0, 0, 0}};
        for (const engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!r->isDrawn()) continue;
            const Key k{r->sortingLayerIndex(), r->sortingOrder(), camZ - r->bounds().center.z, r->serial()};
            span.first = std::min(span.first, k);
            span.second = std::max(span.second, k);
        }
        return span;
    }

    RoadController* road = nullptr;
    BatmobileController* car = nullptr;
};

TEST_F(RoadLanesTest, TheCarIsDrawnBeforeTheLanesAboveAndBehindTheLanesBelow) {
    ASSERT_TRUE(road && car);
    ASSERT_EQ(road->box_poses.size(), 4u);
    engine::Random::InitState(3);
    for (int lane : {1, 2, 3, 0}) {
        SteerInto(static_cast<std::size_t>(lane));
        const float y = car->transform()->position().y;
        const auto body = DrawSpan(car->gameObject());
        ASSERT_NE(std::get<0>(body.first), INT_MAX) << "the car draws nothing";
        for (int other = 0; other < 4; ++other) {
            if (other == lane) continue;
            engine::GameObject* o = CarOn(other);
            ASSERT_TRUE(o) << "no car on lane " << other;
            const auto them = DrawSpan(o);
            if (other < lane)
                EXPECT_GT(body.first, them.second)
                    << "car in lane " << lane << " (y " << y << ") vs lane " << other;
            else
                EXPECT_LT(body.second, them.first)
                    << "car in lane " << lane << " (y " << y << ") vs lane " << other;
            o->GetComponent<AObsticle>()->Destroy();
        }
        EXPECT_EQ(car->hero->sortingOrder(), car->plane->sortingOrder())
            << "the hero rides at the car's order";
    }
    engine::Input::FeedMouseButton(0, false);
}

} // namespace
