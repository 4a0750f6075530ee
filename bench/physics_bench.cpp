// 1,000 dynamic circles (radius 0.25, friction 0.4) falling into a walled 20 m box for 500 steps of 0.02 s:
// through the engine's 2D layer (components, transform sync, contact hooks) next to a raw Box2D world with
// the same bodies, in the same run. Only the steps are timed on both sides; building the scene is not.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/RegisterModules.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>

namespace {

constexpr int kBodies = 1000;
constexpr int kSteps = 500;
constexpr float kRadius = 0.25f;
constexpr float kFriction = 0.4f;
constexpr float kStep = 0.02f;

// Runs f once and returns its wall time in seconds. Both benchmarks hand the result to
// SetIterationTime, so whatever stays outside f goes unmeasured.
template <class F> double seconds(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The same layout for both: a 20 m wide box, circles on a grid above it.
void circlePosition(int i, float& x, float& y) {
    // Rows hold 36 circles, 0.5 apart, which equals their diameter, so neighbours start just
    // touching; odd rows shift by 0.1. For i = 37 that gives x = -9 + 0.5 + 0.1 = -8.4 and y =
    // 1.55. The 1,000 circles fill 28 rows, the top one at y = 15.85, below the walls' upper end
    // at 39.5.
    x = -9.f + static_cast<float>(i % 36) * 0.5f + (i / 36 % 2 ? 0.1f : 0.f);
    y = 1.f + static_cast<float>(i / 36) * 0.55f;
}

void BM_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        // A new world each iteration, so every run starts from the same undisturbed grid.
        b2World world(b2Vec2(0, -9.81f));
        b2BodyDef ground;
        b2Body* box = world.CreateBody(&ground);
        b2PolygonShape wall;
        b2FixtureDef wd;
        wd.shape = &wall;
        wd.friction = kFriction;
        // SetAsBox takes half extents: this floor is 20 by 1 with its top at y = 0, and the side
        // walls' inner faces lie at x = -10 and 10. CreateFixture clones the shape, which is why
        // one wall object can be reshaped for the next fixture.
        wall.SetAsBox(10, 0.5f, b2Vec2(0, -0.5f), 0);
        box->CreateFixture(&wd);
        wall.SetAsBox(0.5f, 20, b2Vec2(-10.5f, 19.5f), 0);
        box->CreateFixture(&wd);
        wall.SetAsBox(0.5f, 20, b2Vec2(10.5f, 19.5f), 0);
        box->CreateFixture(&wd);
        b2CircleShape circle;
        circle.m_radius = kRadius;
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            circlePosition(i, def.position.x, def.position.y);
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = kFriction;
            b->CreateFixture(&fd);
        }
        state.SetIterationTime(seconds([&] {
            for (int s = 0; s < kSteps; ++s)
                world.Step(kStep, 8, 3);
        }));
        benchmark::DoNotOptimize(world.GetContactCount());
    }
}

void BM_EngineLayer(benchmark::State& state) {
    for (auto _ : state) {
        engine::EngineConfig config;
        config.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
        engine::Engine::Init(config);
        // Takes full sizes where the raw side takes halves, so 20 by 1 here matches SetAsBox(10,
        // 0.5). Gravity and friction are not set in this function, so the comparison depends on
        // the layer's own values matching the raw world's.
        auto wall = [](float x, float y, float w, float h) {
            engine::GameObject* g = engine::GameObject::Create("Wall");
            g->transform()->position({x, y, 0});
            g->AddComponent<engine::BoxCollider2D>()->size({w, h});
        };
        wall(0, -0.5f, 20, 1);
        wall(-10.5f, 19.5f, 1, 40);
        wall(10.5f, 19.5f, 1, 40);
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject* g = engine::GameObject::Create("Circle");
            float x, y;
            circlePosition(i, x, y);
            g->transform()->position({x, y, 0});
            g->AddComponent<engine::CircleCollider2D>()->radius(kRadius);
            g->AddComponent<engine::Rigidbody2D>();
        }
        engine::Physics2D::SyncTransforms(); // bodies made before the clock starts
        state.SetIterationTime(seconds([] {
            for (int s = 0; s < kSteps; ++s)
                engine::Physics2D::Simulate(kStep);
        }));
        // Outside the timed part, and needed before the next iteration calls Init again.
        engine::Engine::Shutdown();
    }
}

// Manual time makes the library report the value from SetIterationTime instead of the whole loop
// body, scene building included.
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    // Registered once, before any benchmark runs, because BM_EngineLayer calls Init in every
    // iteration.
    engine::Engine::AddInitHook(engine::RegisterModules);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
