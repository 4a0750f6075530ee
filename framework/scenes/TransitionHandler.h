#pragma once
// One scene change (or simulated change), from its acceptance by the scene loader until the screen starts to
// clear again. Options chain and must be set in the frame of the request: the set-up runs on the next frame.
// A transition object is used once.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "framework/scenes/OfferReply.h"

#include <functional>
#include <memory>
#include <string>

namespace KWB::SceneManagement {

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    TransitionHandler(std::string scene, float duration);
    virtual ~TransitionHandler() = default;
    TransitionHandler(const TransitionHandler&) = delete;
    TransitionHandler& operator=(const TransitionHandler&) = delete;

    float fade_out_duration = 0;
    float fade_in_duration = 0;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    /// Fully transparent black stands for the fade screen's own colour.
    engine::Color fade_color{0, 0, 0, 0};
    std::string target_scene;
    bool need_start_load = false;
    engine::Coroutine loadAction;

    // --- options ---
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(engine::Color color);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    /// Negative: the settings' transition_duration.
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);

    /// The class name used in log lines.
    virtual const char* className() const = 0;

    /// Called once on acceptance: refuses an empty or "None" target and a used handler, else queues the
    /// set-up.
    bool IsValid();
    void NextFrameInit();
    void ScreenObscured();
    OfferReply CheckAllOffers(const std::string& current_scene);
    /// Starts the loading routine once the offers let the transition go on (or an ad closed).
    void ContinueLoad();
    /// Hides the loading pieces, starts the fade back and frees the loader.
    virtual void Complete();
    /// Stops the running transition at once: the screen clears and the loader is idle.
    static void Stop();
    /// Whether the loading routine has started (or the transition has ended).
    bool loadStartedOrDone() const { return m_loadStarted || m_completed; }

protected:
    virtual void PrepareTransition() = 0;
    virtual engine::Routine LoadAction() = 0;

    /// Starts the async load of target_scene, falling back to the first scene; null when neither can start.
    std::shared_ptr<engine::AsyncOperation> StartTargetLoad(engine::LoadSceneMode mode);
    /// Waits until the target is active; completes at once when nothing could be loaded.
    engine::Routine WaitActiveAndComplete(bool loaded);
    /// The fade service's calls.
    void FadeTo(float alpha, float duration, std::function<void()> done);
    /// Complete has run (at the end, or through Stop).
    bool completed() const { return m_completed; }

private:
    bool m_accepted = false;
    bool m_loadStarted = false;
    bool m_completed = false;
};

} // namespace KWB::SceneManagement
