// A headless frame of a scene shaped like the final fight: twenty roots, sprites under parents nested three
// deep, six canvases of images (raycast targets) and an event system that raycasts the pointer each frame,
// drawn on the recording device. Timed in turns in one run:
//  - still:      nothing moves (world poses and canvas lists are reused);
//  - moving:     every root moves and turns each frame, as fighters and props do;
//  - recomputed: moving, and every canvas list rebuilt each frame (the walk over every component with a type
//                test that the canvases made each frame before they kept lists).
// Counters: microseconds per frame of each, and the ratios to `recomputed`.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/modules/RegisterModules.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

using namespace engine;

namespace {

RectTransform* rectOf(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

std::vector<Transform*> buildFight(const std::shared_ptr<Sprite>& sprite) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize(5);
    std::vector<Transform*> roots;
    // Fighters and props: a root, a body, limbs and their parts, a sprite on every level below the root.
    for (int i = 0; i < 14; ++i) {
        GameObject* root = GameObject::Create("Fighter" + std::to_string(i));
        root->transform()->position({float(i % 7) * 2 - 6, float(i / 7) * 3 - 2, 0});
        roots.push_back(root->transform());
        Transform* body = GameObject::Create("Body", root->transform())->transform();
        body->gameObject()->AddComponent<SpriteRenderer>()->sprite(sprite);
        for (int limb = 0; limb < 2; ++limb) {
            Transform* l = GameObject::Create("Limb", body)->transform();
            l->localPosition({limb ? 0.5f : -0.5f, 0.2f, 0});
            l->localEulerAngles({0, 0, limb ? 20.f : -20.f});
            l->gameObject()->AddComponent<SpriteRenderer>()->sprite(sprite);
            GameObject::Create("Tip", l)->AddComponent<SpriteRenderer>()->sprite(sprite);
        }
    }
    // Six canvases of images; one holds the controls under panels, all are raycast.
    for (int c = 0; c < 6; ++c) {
        GameObject* cg = GameObject::Create("Canvas" + std::to_string(c), true);
        cg->AddComponent<Canvas>()->sortingOrder(c);
        cg->AddComponent<GraphicRaycaster>();
        roots.push_back(nullptr); // canvases do not move
        for (int p = 0; p < 3; ++p) {
            GameObject* panel = GameObject::Create("Panel", cg->transform(), true);
            rectOf(panel)->anchoredPosition({float(p) * 200 - 200, float(c) * 40 - 120});
            rectOf(panel)->sizeDelta({180, 36});
            panel->AddComponent<Image>()->raycastTarget(p != 1);
            for (int b = 0; b < 2; ++b) {
                GameObject* button = GameObject::Create("Button", panel->transform(), true);
                rectOf(button)->anchoredPosition({float(b) * 80 - 40, 0});
                rectOf(button)->sizeDelta({70, 30});
                button->AddComponent<Image>();
            }
        }
    }
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    std::erase(roots, nullptr);
    return roots;
}

void BM_FightShapedFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kTurn = 16;
    Engine::AddInitHook(RegisterModules);
    EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-fight-bench";
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Init(cfg);
    Graphics::SetDevice(std::make_shared<NullRenderDevice>(1280, 720));
    auto sprite = Sprite::Create(Texture2D::Solid("body", 32, 32, 200, 120, 80, 255));
    std::vector<Transform*> roots = buildFight(sprite);
    Input::FeedMousePosition({640, 360});
    Engine::Step(2);
    float phase = 0;
    auto move = [&] {
        phase += 0.01f;
        for (Transform* t : roots) {
            t->Translate({phase > 0.5f ? -0.01f : 0.01f, 0, 0});
            t->Rotate({0, 0, 0.5f});
        }
        if (phase > 1) phase = 0;
    };
    Clock::duration still{}, moving{}, recomputed{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int k = 0; k < kTurn; ++k)
            Engine::Step(1);
        auto t1 = Clock::now();
        for (int k = 0; k < kTurn; ++k) {
            move();
            Engine::Step(1);
        }
        auto t2 = Clock::now();
        for (int k = 0; k < kTurn; ++k) {
            move();
            UiSystem::StructureChanged();
            Engine::Step(1);
        }
        still += t1 - t0;
        moving += t2 - t1;
        recomputed += Clock::now() - t2;
    }
    const double frames = static_cast<double>(state.iterations()) * kTurn;
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / frames;
    };
    state.counters["still_us"] = us(still);
    state.counters["moving_us"] = us(moving);
    state.counters["recomputed_us"] = us(recomputed);
    state.counters["still_ratio"] = us(still) / us(recomputed);
    state.counters["moving_ratio"] = us(moving) / us(recomputed);
    Engine::Shutdown();
}
BENCHMARK(BM_FightShapedFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
