#pragma once
// Hosts for routines that live as long as the application (the agent on the service container) or stop with
// the current scene (a "CoroutineOnScene" object made in the active scene on demand), and the resettable wait
// routines the delayed calls are built on.
#include "engine/core/Delegate.h"
#include "engine/core/IEnumerator.h"
#include "engine/core/Routine.h"
#include "framework/core/AgentObject.h"

#include <memory>

namespace KWB {

class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    using Action = engine::Delegate<void()>;

    /// The host of scene-bound routines; dies with its scene and its routines with it.
    class ForThisScene : public engine::Behaviour {
    protected:
        void OnDestroy() override;
    };

    /// Waits for `instruction`, then runs `callback` (guarded); when repeating, waits and runs again,
    /// resetting an enumerator instruction before each further wait.
    class Wait : public engine::IEnumerator {
    public:
        Wait(engine::Yield instruction, Action callback, bool repeating);
        /// Waits `delay` seconds of unscaled time (`realtime`) or of game time.
        Wait(float delay, Action callback, bool repeating, bool realtime);

        bool MoveNext() override;
        engine::Yield Current() const override { return instruction; }
        void Reset() override;

        engine::Yield instruction;
        Action callback;
        bool repeating = false;
        bool callAction = false;
    };

    /// Waits `delay` seconds of unscaled time; its current value is always null.
    class WaitRealtime : public engine::IEnumerator {
    public:
        explicit WaitRealtime(float time);
        bool MoveNext() override;
        void Reset() override;

        float delay = 0;
        float waitTime = 0;
    };

    /// Starts the routine on the scene host (`bindOnScene`) or on the application-lifetime agent.
    static engine::Coroutine Start(std::shared_ptr<engine::IEnumerator> routine, bool bindOnScene = false);
    static engine::Coroutine Start(engine::Routine routine, bool bindOnScene = false);
    /// Starts a new Wait(instruction, callback, repeating).
    static engine::Coroutine Start(engine::Yield instruction, Action callback, bool bindOnScene,
                                   bool repeating);
    static engine::Coroutine StartOnScene(std::shared_ptr<engine::IEnumerator> routine) {
        return Start(std::move(routine), true);
    }
    /// Stops the routine on both hosts; an empty handle does nothing.
    static void Stop(engine::Coroutine routine);
    static void Stop(const std::shared_ptr<engine::IEnumerator>& routine);
    /// Stops every routine of the scene host.
    static void StopAllOnScene();
    /// A new, unstarted Wait.
    static std::shared_ptr<Wait> InstructionCallback(engine::Yield instruction, Action callback,
                                                     bool repeating);

    /// The scene host, or null.
    static ForThisScene* sceneHost();

private:
    static engine::Behaviour* HostFor(bool bindOnScene);
};

} // namespace KWB
