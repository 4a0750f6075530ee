// The sky level played through the real physics world: the flying hero, steered up and down across the lanes
// with a held finger, strikes each crow or eagle at most once while it is out of the pool.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "levels/travel/AHeroRoadController.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

class SkyCrowsTest : public engine::testing::EngineFixture {};

TEST_F(SkyCrowsTest, AStruckBirdIsNeverStruckAgain) {
    engine::Random::InitState(1);
    engine::SceneManager::LoadScene("PlaygroundSky");
    Step(2);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    auto* hero = engine::Object::FindObjectOfType<AHeroRoadController>();
    ASSERT_TRUE(hero);

    std::map<engine::GameObject*, std::pair<engine::Ref<engine::GameObject>, int>> hitsThisLife;
    engine::Ref<engine::GameObject> struck;
    bool replayed = false;
    int hits = 0, again = 0, replays = 0;
    auto heroAt = [&] { return hero->transform()->position(); };
    engine::Delegate<void()> onHit([&] {
        // The struck bird is the one nearest the hero.
        engine::GameObject* nearest = nullptr;
        float best = 1e9f;
        for (engine::GameObject* b : engine::GameObject::FindGameObjectsWithTag("Crow")) {
            const float d = (b->transform()->position() - heroAt()).magnitude();
            if (d < best) best = d, nearest = b;
        }
        if (!nearest) return;
        ++hits;
        auto& [bird, n] = hitsThisLife[nearest];
        bird = nearest;
        if (++n > 1) ++again;
        if (!struck) struck = nearest, replayed = false;
    });
    AHeroRoadController::GotInHole += onHit;

    // The held finger starts the level and steers the hero onto the next bird ahead. Once one is struck and
    // has flown past him, it is put back ahead of him on his lane, to fly through him a second time.
    engine::Input::FeedMouseButton(0, true);
    for (int f = 0; f < 40 * 64; ++f) {
        float y = heroAt().y;
        if (struck && struck->activeInHierarchy()) {
            const engine::Vector3 b = struck->transform()->position();
            y = b.y;
            if (b.x < heroAt().x - 2) {
                if (replayed) {
                    struck = nullptr;
                } else {
                    struck->transform()->position({heroAt().x + 2.5f, b.y, b.z});
                    replayed = true;
                    ++replays;
                }
            }
        } else {
            struck = nullptr;
            float best = 1e9f;
            for (engine::GameObject* b : engine::GameObject::FindGameObjectsWithTag("Crow")) {
                const float dx = b->transform()->position().x - heroAt().x;
                if (dx > 1 && dx < best) best = dx, y = b->transform()->position().y;
            }
        }
        const engine::Vector3 at = cam->WorldToScreenPoint({heroAt().x, y, 0});
        engine::Input::FeedMousePosition({at.x, at.y});
        Step();
        // A bird back in the pool starts a new life.
        for (auto it = hitsThisLife.begin(); it != hitsThisLife.end();)
            it = it->second.first && it->second.first->activeInHierarchy() ? std::next(it)
                                                                           : hitsThisLife.erase(it);
    }
    engine::Input::FeedMouseButton(0, false);
    AHeroRoadController::GotInHole -= onHit;
    std::printf("PlaygroundSky: %d bird hits, %d struck birds sent round again, %d hits on a struck bird\n",
                hits, replays, again);
    EXPECT_GE(replays, 2) << "the hero struck too few birds to tell";
    EXPECT_EQ(again, 0) << again << " of " << hits << " hits struck a bird already struck";
}

} // namespace
