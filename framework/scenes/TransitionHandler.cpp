/*
 * Takes a transition through its stages, each guarded by a flag that is set once and not cleared.
 * IsValid accepts it and queues NextFrameInit, which calls the derived PrepareTransition.
 * ContinueLoad later runs the derived LoadAction as a coroutine, and Complete uncovers the screen
 * and releases the loader. Callbacks and routines hold a shared pointer to the handler, because
 * the loader may drop its own before they finish.
 */
#include "framework/scenes/TransitionHandler.h"

#include "engine/core/SceneManager.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"

namespace KWB::SceneManagement {

namespace {
// Only negative values select the settings' duration; 0 is kept and means an immediate fade.
float OrSettings(float d) {
    return d < 0 ? KWBSettings::settings().transition_duration : d;
}

// Runs a transition's routine while keeping the transition alive.
engine::Routine KeepAlive(std::shared_ptr<TransitionHandler> self, engine::Routine body) {
    (void)self;
    // The self parameter lives in this coroutine's frame, so the handler outlasts the body that
    // uses it.
    co_await std::move(body);
}
} // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration) : target_scene(std::move(scene)) {
    fade_in_duration = fade_out_duration = OrSettings(duration);
}

TransitionHandler& TransitionHandler::VisibleLoading(bool v) {
    visible_loading_ui = v;
    return *this;
}
TransitionHandler& TransitionHandler::FadeColor(engine::Color c) {
    fade_color = c;
    return *this;
}
TransitionHandler& TransitionHandler::HandleILoadable(bool h) {
    handle_loadables = h;
    return *this;
}
TransitionHandler& TransitionHandler::FadeInDuration(float d) {
    fade_in_duration = OrSettings(d);
    return *this;
}
TransitionHandler& TransitionHandler::FadeOutDuration(float d) {
    fade_out_duration = OrSettings(d);
    return *this;
}
TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool a) {
    allow_screen_obscured_event = a;
    return *this;
}

// More than a query: a true result marks the handler as accepted and queues its set-up, so a
// second call returns false.
bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::empty_scene) {
        SceneLoaderBase::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    if (m_loadStarted || need_start_load || m_accepted) {
        SceneLoaderBase::LogMessage("The current transition is considered completed and cannot be reused.",
                                    true);
        return false;
    }
    m_accepted = true;
    // The handler must already be owned by a shared_ptr, otherwise this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    NextFrameCall::Add([self] { self->NextFrameInit(); });
    return true;
}

void TransitionHandler::NextFrameInit() {
    if (m_completed) return; // stopped before its set-up ran: nothing to cover
    if (need_start_load) {
        SceneLoaderBase::LogMessage(
            "The call init the scene transition, was ignored since init already started.");
        return;
    }
    // Set before PrepareTransition because a zero-length fade calls back within that call. A
    // ContinueLoad reached from there would otherwise queue the set-up again instead of loading.
    need_start_load = true;
    PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    SceneLoaderBase::TrySetPreviousSceneName(current_scene);
    return reply;
}

void TransitionHandler::ContinueLoad() {
    if (m_completed) return; // stopped before its load started
    if (m_loadStarted) {
        SceneLoaderBase::LogMessage(
            "The call to continue loading the scene, after processing the Scene Offers, was "
            "ignored since the load already started.");
        return;
    }
    if (!need_start_load) {
        // Called ahead of the set-up, this queues the set-up rather than loading under an
        // uncovered screen. If another set-up is already queued, whichever runs second is only
        // logged.
        auto self = shared_from_this();
        NextFrameCall::Add([self] { self->NextFrameInit(); });
        return;
    }
    SceneLoaderBase::LogMessage("Continue transition after check offers");
    // Raised before the routine starts, so a nested ContinueLoad cannot start a second load.
    m_loadStarted = true;
    engine::Coroutine c = CoroutineHandler::Start(KeepAlive(shared_from_this(), LoadAction()), false);
    // If the routine has already run through Complete inside Start, its handle is not kept.
    if (!m_completed) loadAction = c;
}

void TransitionHandler::Complete() {
    auto self = shared_from_this(); // the loader drops its reference below
    // Set before the new fade begins: that fade may interrupt a covering one, whose callback then
    // finds the flag in FadeTo's guard and does nothing.
    m_completed = true;
    if (visible_loading_ui) ServiceCalls::HideLoadingUI();
    ServiceCalls::FadeScreen(0, fade_out_duration, nullptr, fade_color);
    // Only the loader's current transition is released; if another handler has taken its place,
    // that one is left alone.
    if (SceneLoaderBase::GetTransitionHandler().get() == this) SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Stop() {
    auto h = SceneLoaderBase::GetTransitionHandler();
    if (!h) return;
    SceneLoaderBase::LogMessage("Stop transition action");
    // The routine is stopped before Complete, so it cannot resume and load a scene after the
    // loader has been released.
    CoroutineHandler::Stop(h->loadAction);
    // A zero duration lets the clearing fade finish within the Complete call.
    h->fade_out_duration = 0;
    h->Complete();
}

void TransitionHandler::FadeTo(float alpha, float duration, std::function<void()> done) {
    // The fade service runs an interrupted fade's callback at once: a transition stopped while the screen is
    // being covered must not go on from there.
    std::function<void()> guarded;
    if (done) {
        auto self = shared_from_this();
        // The flag is read when the fade calls back, not when it starts, so a Stop in between is
        // noticed.
        guarded = [self, done = std::move(done)] {
            if (!self->m_completed) done();
        };
    }
    ServiceCalls::FadeScreen(alpha, duration, std::move(guarded), fade_color);
}

std::shared_ptr<engine::AsyncOperation> TransitionHandler::StartTargetLoad(engine::LoadSceneMode mode) {
    SceneLoaderBase::LogMessage("Load target scene: " + target_scene);
    auto op = engine::SceneManager::LoadSceneAsync(target_scene, mode);
    if (!op) {
        // The fallback overwrites target_scene, so WaitActiveAndComplete waits for the scene that
        // is really loading and not for the one that failed.
        target_scene = SceneLoaderBase::first_scene();
        op = engine::SceneManager::LoadSceneAsync(target_scene, mode);
    }
    return op;
}

engine::Routine TransitionHandler::WaitActiveAndComplete(bool loaded) {
    SceneLoaderBase::ChangeLoadProgress(1);
    if (!loaded) {
        // Neither the target nor the first scene can be loaded: uncover the current scene instead of waiting.
        SceneLoaderBase::LogMessage("Neither the target scene nor the first scene \"" + target_scene +
                                        "\" can be loaded; the transition ends in the current scene.",
                                    true);
        Complete();
        co_return;
    }
    // A finished load operation does not yet mean an active scene, so the cover stays until the
    // loader reports the target active. The check runs once per frame, and not at all after a
    // failed load.
    while (!SceneLoaderBase::IsSceneActive(target_scene))
        co_await engine::NextFrame{};
    Complete();
}

} // namespace KWB::SceneManagement
