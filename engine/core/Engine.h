#pragma once
// The engine: start-up, the frame loop and shut-down. One frame runs, in this order:
//  1. clocks, input (FrameStage::Input), application events (FrameStage::ApplicationEvents)
//  2. due Start calls
//  3. fixed steps of 0.02 s game time: FixedUpdate, physics (a registered stepper), physics-step waits
//     (FrameStage::AfterPhysics runs once after them)
//  4. pointer events and gestures (FrameStage::PointerEvents)
//  5. Update, then FrameStage::AfterUpdate (network polling, main-thread queues)
//  6. timed calls by name, then routines and wait objects
//  7. tweens and delayed calls (FrameStage::Tweens), animators, skeletons, particles (FrameStage::Animation),
//     audio (FrameStage::Audio)
//  8. LateUpdate, then visibility hooks and layout (FrameStage::BeforeRender)
//  9. render (FrameStage::Render) and the OnGUI pass
// 10. end-of-frame waits and screen capture (FrameStage::EndOfFrame)
// 11. deferred destruction, then a pending scene switch and async scene work
#include "engine/core/FrameStage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

struct EngineConfig {
    std::filesystem::path assets;  ///< the assets folder (scenes/, Resources/, project.json)
    std::filesystem::path dataDir; ///< the data and cache folders go below it (empty: the XDG folders)
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool editor = false;
    std::uint64_t seed = 1;
    /// Fixed frame time for headless runs (1/64 s); 0 lets the back end measure frames.
    double fixedFrameTime = 1.0 / 64.0;
    /// Strict data loading: unknown types, fields and references count as errors (tests).
    bool strictData = false;
};

class Engine {
public:
    /// Resets every static, reads project data and registers the engine's types. Returns false (with a log
    /// line) when project.json cannot be read.
    static bool Init(const EngineConfig& config);
    /// Destroys every scene and object and resets the statics.
    static void Shutdown();
    static bool initialized();
    static const EngineConfig& config();

    /// Runs one frame with the given real-time delta (seconds).
    static void Frame(double realDelta);
    /// Runs `n` frames of the configured fixed frame time.
    static void Step(int n = 1);
    /// Runs frames until `seconds` of real time have passed.
    static void StepSeconds(double seconds);

    /// Adds per-frame work at a stage; returns an id for RemoveFrameCallback. Called in order of addition.
    static int AddFrameCallback(FrameStage stage, std::function<void()> fn);
    static void RemoveFrameCallback(int id);
    /// The physics stepper: called once per fixed step with the step length (after FixedUpdate).
    static void SetPhysicsStepper(std::function<void(float)> fn);
    /// The immediate-mode overlay wraps the OnGUI pass (begin frame, run the hooks, draw).
    static void SetGuiDriver(std::function<void(const std::function<void()>& runHooks)> driver);
    /// Called at every start-up after the engine's own types, in order of addition: layers add their types
    /// and hooks here. Hooks outlive Shutdown (a program adds its lists once); returns an id for
    /// RemoveInitHook.
    /// @warning a hook that captures one run's state (a test's) must be removed when that run ends.
    static int AddInitHook(std::function<void()> fn);
    /// Removes an init hook (an unknown id does nothing).
    static void RemoveInitHook(int id);
    /// True the first time `key` is asked about since the last Init: a layer's registration list calls the
    /// lists it builds on and runs once per start however many layers above call it.
    static bool FirstCallThisStart(const void* key);

    /// Set by Application::Quit; the main loop ends after the frame.
    static bool quitRequested();
    static void RequestQuit();
};

} // namespace engine
