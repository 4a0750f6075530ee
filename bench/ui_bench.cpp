// Layout and raycast of a canvas of N widgets per frame (250 / 500 / 1000: the cost per widget should stay
// flat), and the canvas drawing pass on the recording device.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/modules/RegisterModules.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Set anew by each buildScene; use it only between that call and the Engine::Shutdown that ends
// the run.
EventSystem* s_es = nullptr;

/// A 1280 x 720 screen with one canvas: rows of 10 widgets (an image with a button, every fifth a text) in
/// panels under a vertical layout group.
void buildScene(int widgets) {
    // buildScene runs again for every benchmark size, while this flag outlives Engine::Shutdown,
    // so the hook is added once per process and not once per run.
    static bool hooked = false;
    if (!hooked) {
        Engine::AddInitHook(RegisterModules);
        hooked = true;
    }
    EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-bench";
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Init(cfg);
    Graphics::SetDevice(std::make_shared<NullRenderDevice>(1280, 720));
    GameObject* cg = GameObject::Create("Canvas", true);
    cg->AddComponent<Canvas>();
    cg->AddComponent<GraphicRaycaster>();
    auto* scaler = cg->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(ScaleMode::ScaleWithScreenSize);
    // Same size as the device above, so the scale comes to 1 and the sizes below can be read as
    // pixels.
    scaler->referenceResolution({1280, 720});
    GameObject* list = GameObject::Create("List", cg->transform(), true);
    auto* lrt = dynamic_cast<RectTransform*>(list->transform());
    lrt->anchorMin({0, 0});
    lrt->anchorMax({1, 1});
    // With anchors from corner to corner, a zero delta makes the list exactly as large as the
    // canvas.
    lrt->sizeDelta({0, 0});
    list->AddComponent<VerticalLayoutGroup>()->spacing(1);
    // Rounds up so that a part-filled last row still gets its panel: 250 widgets give 25 rows, 255
    // would give 26.
    int rows = (widgets + 9) / 10;
    int made = 0;
    for (int r = 0; r < rows; ++r) {
        GameObject* row = GameObject::Create("Row", list->transform(), true);
        // At 1000 widgets, 100 rows of 6 with 99 gaps of 1 come to 699 units, which still fits the
        // height of 720.
        dynamic_cast<RectTransform*>(row->transform())->sizeDelta({1280, 6});
        for (int c = 0; c < 10 && made < widgets; ++c, ++made) {
            GameObject* w = GameObject::Create("W", row->transform(), true);
            auto* rt = dynamic_cast<RectTransform*>(w->transform());
            // Each widget takes a tenth of the row: c = 3 spans 0.3 to 0.4, which is 128 of 1280
            // units, and the delta of -4 leaves it 124 wide.
            rt->anchorMin({c / 10.f, 0});
            rt->anchorMax({(c + 1) / 10.f, 1});
            rt->sizeDelta({-4, 0});
            // Picks made = 4, 9, 14 and so on, so texts stand in columns 4 and 9 of a row; 250
            // widgets are 50 texts and 200 images with buttons.
            if (made % 5 == 4) {
                w->AddComponent<Text>()->text("Label");
            } else {
                w->AddComponent<Image>();
                w->AddComponent<Button>();
            }
        }
    }
    s_es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Steps the engine before the caller's timed loop, so work done only on the first steps stays
    // out of the figures.
    Engine::Step(2);
}

void BM_LayoutAndRaycast(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    std::vector<RaycastResult> hits;
    float x = 0;
    for (auto _ : state) {
        UiSystem::UpdateLayout();
        // The step of 37 is smaller than a column of 128, so a sweep meets all ten columns before
        // x starts over at 3.
        x = x > 1270 ? 3 : x + 37;
        s_es->RaycastAll({x, 700}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    // Counts widgets, not passes, so the item rates for 250, 500 and 1000 can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Ends this run's engine, as the next size calls Engine::Init again in buildScene.
    Engine::Shutdown();
}
BENCHMARK(BM_LayoutAndRaycast)->Arg(250)->Arg(500)->Arg(1000);

void BM_CanvasDraw(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    // Fetched only after buildScene, which is what installs the recording device.
    RenderDevice& dev = Graphics::device();
    for (auto _ : state) {
        // Each pass is a whole frame, so the cost of beginning and ending it is part of the
        // result.
        dev.BeginFrame(Color(0, 0, 0, 1));
        UiSystem::RenderCanvases();
        dev.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_CanvasDraw)->Arg(250)->Arg(500)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
