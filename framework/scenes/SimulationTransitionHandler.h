/*
 * Extends the base transition with two optional callbacks, one run under the cover and one after
 * uncovering begins.
 */
#pragma once
// Fade, optional ad, fade back, without changing scene.
#include "engine/core/Delegate.h"
#include "framework/scenes/TransitionHandler.h"

namespace KWB::SceneManagement {

class SimulationTransitionHandler : public TransitionHandler {
public:
    using Action = engine::Delegate<void()>;
    SimulationTransitionHandler(Action screen_changed, Action show_ads, float override_duration = -1);
    // When this returns normally, the handler waits: ContinueLoad has to be called from elsewhere
    // to finish the transition.
    Action show_ads;
    Action screen_changed;
    const char* className() const override { return "SimulationTransitionHandler"; }

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    void ScreenGotObscured();
};

} // namespace KWB::SceneManagement
