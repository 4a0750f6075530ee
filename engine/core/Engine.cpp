/*
 * Runs the engine's life cycle: start-up, the frame loop and shut-down. Init clears what an
 * earlier run left, creates the first scenes, registers types and runs the init hooks; after it,
 * Frame moves the clocks and drives game components, routines and registered stage callbacks in a
 * fixed order. Per-run data sits in one State object that Init and Shutdown replace whole, while
 * init hooks are held outside it and so survive a restart. Callbacks may add or remove callbacks
 * as they run, because removal is put off until no stage is running.
 */
#include "engine/core/Engine.h"

#include "engine/assets/Resources.h"
#include "engine/core/DataLoader.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RegisterTypes.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/SceneSwitcher.h"
#include "engine/core/detail/TimeDriver.h"

#include <array>
#include <cmath>
#include <deque>
#include <unordered_set>

namespace engine {

Time::State Time::s;

namespace {
struct Callback {
    int id;
    std::function<void()> fn;
};
// The count relies on EndOfFrame being the last stage; the limit of 32 comes from busyStages,
// which has one bit for each stage.
constexpr std::size_t kStages = static_cast<std::size_t>(FrameStage::EndOfFrame) + 1;
static_assert(kStages <= 32);
struct State {
    bool initialized = false;
    bool quit = false;
    EngineConfig config;
    std::array<std::deque<Callback>, kStages> stages; // a deque: adding during a run moves no callback
    std::uint32_t busyStages = 0;                     // a bit for each stage that has callbacks
    std::function<void(float)> physics;
    std::function<void(const std::function<void()>&)> guiDriver;
    // Starts at 1 because id 0 marks a removed callback. It starts over with each new State, so an
    // id must not be kept across a restart.
    int nextId = 1;
    bool removed = false; // a callback was removed while a stage ran
};
State s_state;
struct InitHook {
    int id;
    std::function<void()> fn;
};
std::vector<InitHook>& initHooks() {
    static std::vector<InitHook> hooks;
    return hooks;
}
int s_nextInitHook = 1;
std::unordered_set<const void*> s_calledThisStart;

// Callbacks run in place: those added during a stage wait for its next run; those removed during it are
// only marked (id 0) and dropped once no stage is running.
int s_running = 0;

// Erasing shifts the callbacks in a deque, so this must not run while runCallbacks is walking one.
// It also rebuilds the busy bits, so an emptied stage is skipped again.
void dropRemoved() {
    s_state.busyStages = 0;
    for (std::size_t i = 0; i < kStages; ++i) {
        std::erase_if(s_state.stages[i], [](const Callback& c) { return c.id == 0; });
        if (!s_state.stages[i].empty()) s_state.busyStages |= 1u << i;
    }
}

// The length is read once: if the first of 3 callbacks adds a fourth, this run still ends after 3.
// A callback that removes itself only loses its id, so its function object stays alive until it
// has returned. A std::exception is logged and the next callback still runs.
void runCallbacks(std::deque<Callback>& list) {
    const std::size_t n = list.size();
    ++s_running;
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].id == 0) continue;
        std::function<void()>& fn = list[i].fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception(e, "Frame callback:");
        }
    }
    // Stages can nest when a callback runs a frame, so only the outermost run may erase.
    if (--s_running == 0 && s_state.removed) {
        s_state.removed = false;
        dropRemoved();
    }
}

// Most stages are empty most frames: only those with callbacks pay for the walk.
inline void runStage(FrameStage stage) {
    const auto i = static_cast<std::size_t>(stage);
    if (s_state.busyStages & (1u << i)) runCallbacks(s_state.stages[i]);
}

void runOnGUI() {
    Lifecycle::gui.ForEach([](Component* c) { Lifecycle::Call(c, "OnGUI", [c] { c->OnGUI(); }); });
}
} // namespace

// A project.json that fails to load only changes the answer; start-up still completes. The hooks
// run last, with scenes and types in place, but initialized() is still false while they do.
bool Engine::Init(const EngineConfig& config) {
    if (s_state.initialized) Shutdown();
    StaticReset::ResetAll();
    Lifecycle::Reset();
    RoutineScheduler::Reset();
    s_state = State();
    s_state.config = config;
    TimeDriver::Reset();
    Random::InitState(config.seed);
    Resources::SetAssetsRoot(config.assets);
    DataLoader::strict = config.strictData;
    bool ok = ProjectSettings::Load(config.assets / "project.json");
    Lifecycle::persistentScene = Lifecycle::NewScene("DontDestroyOnLoad", -1).handle;
    Lifecycle::activeScene = Lifecycle::NewScene("Untitled", -1).handle;
    RegisterTypes();
    s_calledThisStart.clear();
    auto hooks = initHooks(); // a hook may add or remove hooks
    for (auto& h : hooks) {
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Exception(e, "Engine init hook:");
        }
    }
    s_state.initialized = true;
    return ok;
}

// A second call does nothing. Frame callbacks, the physics stepper, the GUI driver and a quit
// request go with the old State.
void Engine::Shutdown() {
    if (!s_state.initialized) return;
    Lifecycle::Reset();
    RoutineScheduler::Reset();
    StaticReset::ResetAll();
    s_state = State();
}

bool Engine::initialized() {
    return s_state.initialized;
}
const EngineConfig& Engine::config() {
    return s_state.config;
}

void Engine::Frame(double realDelta) {
    auto& t = TimeDriver::state();
    if (realDelta < 0) realDelta = 0;
    // realtime takes the whole delta, the other clocks the capped one. With maxDelta 0.1 and
    // timeScale 2, a delta of 0.5 adds 0.5 to realtime, 0.1 to unscaledTime and 0.2 to time.
    t.realtime += realDelta;
    t.unscaledDelta = std::min(realDelta, t.maxDelta);
    t.unscaledTime += t.unscaledDelta;
    t.delta = t.unscaledDelta * t.timeScale;
    t.time += t.delta;
    ++t.frameCount;
    Lifecycle::FreeDestroyed(Lifecycle::kFreedPerFrame);

    runStage(FrameStage::Input);
    runStage(FrameStage::ApplicationEvents);
    Lifecycle::RunStarts();

    // Fixed steps keep fixed time behind game time.
    int steps = 0;
    // The 1e-9 keeps rounding from delaying a step that is due exactly now. With steps of 0.02 and
    // frames of 1/64 s from zero, the first frame (0.015625) runs none and the second (0.03125)
    // runs one.
    while (t.fixedTime + t.fixedDelta <= t.time + 1e-9 && steps < 16) {
        t.inFixed = true;
        t.fixedTime += t.fixedDelta;
        Lifecycle::fixedUpdate.ForEach(
            [](Component* c) { Lifecycle::Call(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
        if (s_state.physics) {
            try {
                s_state.physics(static_cast<float>(t.fixedDelta));
            } catch (const std::exception& e) {
                Log::Exception(e, "Physics step:");
            }
        }
        RoutineScheduler::RunFixedPass();
        t.inFixed = false;
        ++steps;
    }
    // With 1 s due in steps of 0.02, 16 steps cover 0.32 s and the other 0.68 s is dropped.
    if (steps == 16) t.fixedTime = t.time; // do not spiral after a long frame
    runStage(FrameStage::AfterPhysics);
    runStage(FrameStage::PointerEvents);

    Lifecycle::update.ForEach([](Component* c) { Lifecycle::Call(c, "Update", [c] { c->Update(); }); });
    runStage(FrameStage::AfterUpdate);
    RoutineScheduler::RunInvokes();
    RoutineScheduler::RunFramePass();
    runStage(FrameStage::Tweens);
    runStage(FrameStage::Animation);
    runStage(FrameStage::Audio);
    Lifecycle::lateUpdate.ForEach(
        [](Component* c) { Lifecycle::Call(c, "LateUpdate", [c] { c->LateUpdate(); }); });
    runStage(FrameStage::BeforeRender);
    runStage(FrameStage::Render);
    // A driver decides when the OnGUI pass happens: it must call the function it is given, or no
    // OnGUI runs that frame.
    if (s_state.guiDriver) {
        static const std::function<void()> hooks = runOnGUI; // not a new wrapper each frame
        s_state.guiDriver(hooks);
    } else
        runOnGUI();
    RoutineScheduler::RunEndOfFramePass();
    runStage(FrameStage::EndOfFrame);
    Lifecycle::ProcessDestroyQueue();
    SceneSwitcher::ProcessEndOfFrame();
}

void Engine::Step(int n) {
    for (int i = 0; i < n; ++i)
        Frame(s_state.config.fixedFrameTime > 0 ? s_state.config.fixedFrameTime : 1.0 / 64.0);
}

// Rounds up to whole frames: 0.1 s at 1/64 s is 6.4 frames, so 7 run. The 1e-9 stops a quotient a
// hair above a whole number from costing an extra frame.
void Engine::StepSeconds(double seconds) {
    double dt = s_state.config.fixedFrameTime > 0 ? s_state.config.fixedFrameTime : 1.0 / 64.0;
    Step(static_cast<int>(std::ceil(seconds / dt - 1e-9)));
}

// A callback added to a stage that comes later in the current frame still runs in this frame.
int Engine::AddFrameCallback(FrameStage stage, std::function<void()> fn) {
    int id = s_state.nextId++;
    s_state.stages[static_cast<std::size_t>(stage)].push_back({id, std::move(fn)});
    s_state.busyStages |= 1u << static_cast<std::size_t>(stage);
    return id;
}

void Engine::RemoveFrameCallback(int id) {
    if (id == 0) return;
    for (auto& list : s_state.stages)
        for (auto& c : list)
            if (c.id == id) c.id = 0;
    if (s_running > 0)
        s_state.removed = true;
    else
        dropRemoved();
}

void Engine::SetPhysicsStepper(std::function<void(float)> fn) {
    s_state.physics = std::move(fn);
}
void Engine::SetGuiDriver(std::function<void(const std::function<void()>&)> driver) {
    s_state.guiDriver = std::move(driver);
}
// A hook added after Init waits for the next Init. The counter is outside State, so hook ids stay
// unique across restarts.
int Engine::AddInitHook(std::function<void()> fn) {
    const int id = s_nextInitHook++;
    initHooks().push_back({id, std::move(fn)});
    return id;
}
void Engine::RemoveInitHook(int id) {
    std::erase_if(initHooks(), [id](const InitHook& h) { return h.id == id; });
}
bool Engine::FirstCallThisStart(const void* key) {
    return s_calledThisStart.insert(key).second;
}
bool Engine::quitRequested() {
    return s_state.quit;
}
// Only sets a flag; the current frame runs to its end.
void Engine::RequestQuit() {
    s_state.quit = true;
}

} // namespace engine
