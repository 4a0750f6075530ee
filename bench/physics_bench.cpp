// 1,000 dynamic circles falling into a box for 500 steps: through the engine's 2D layer (components,
// transform sync, contact hooks) next to a raw Box2D world with the same bodies, in the same run.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/RegisterModules.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>

namespace {

constexpr int kBodies = 1000;
constexpr int kSteps = 500;
constexpr float kRadius = 0.25f;

// The same layout for both: a 20 m wide box, circles on a grid above it.
void circlePosition(int i, float& x, float& y) {
    x = -9.f + static_cast<float>(i % 36) * 0.5f + (i / 36 % 2 ? 0.1f : 0.f);
    y = 1.f + static_cast<float>(i / 36) * 0.55f;
}

void BM_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        b2World world(b2Vec2(0, -9.81f));
        b2BodyDef ground;
        b2Body* box = world.CreateBody(&ground);
        b2PolygonShape wall;
        wall.SetAsBox(10, 0.5f, b2Vec2(0, -0.5f), 0);
        box->CreateFixture(&wall, 0);
        wall.SetAsBox(0.5f, 20, b2Vec2(-10.5f, 19.5f), 0);
        box->CreateFixture(&wall, 0);
        wall.SetAsBox(0.5f, 20, b2Vec2(10.5f, 19.5f), 0);
        box->CreateFixture(&wall, 0);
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
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
        for (int s = 0; s < kSteps; ++s)
            world.Step(0.02f, 8, 3);
        benchmark::DoNotOptimize(world.GetContactCount());
    }
}

void BM_EngineLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::EngineConfig config;
        config.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
        engine::Engine::Init(config);
        state.ResumeTiming();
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
        for (int s = 0; s < kSteps; ++s)
            engine::Physics2D::Simulate(0.02f);
        state.PauseTiming();
        engine::Engine::Shutdown();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    engine::Engine::AddInitHook(engine::RegisterModules);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
