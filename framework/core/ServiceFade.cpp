/*
 * Drives the alpha of a single cover and tells receivers and callers when darkening starts and
 * when the screen is clear. FadeScreen hands over to FadeAction, which interrupts the running fade
 * and then either sets the alpha at once or gives a FadeJob to CoroutineHandler, whose steps call
 * MoveNext. The last step hides the cover if it is transparent, tells the receivers and runs the
 * callback. s_fadeJob marks the running fade and is cleared before any such outside code runs, so
 * that code may start another fade.
 */
#include "framework/core/ServiceFade.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <cmath>

namespace KWB {

namespace {
std::vector<ServiceFade::Receiver> s_receivers;
std::shared_ptr<ServiceFade::FadeJob> s_fadeJob;
std::shared_ptr<engine::GameObject> s_prepared; ///< kept read until the cover is made
const bool s_reset = engine::StaticReset::Register([] {
    s_receivers.clear();
    s_fadeJob.reset();
    s_prepared.reset();
});

constexpr engine::Color kDefaultColourMark{0, 0, 0, 0};

template <class F> void Guarded(F&& f, const char* prefix) {
    try {
        f();
    } catch (const std::exception& e) {
        Utils::LogException(e, prefix);
    } catch (...) {
        Utils::LogException(std::current_exception(), prefix);
    }
}

template <class M> void TellAll(M method) {
    // Receivers are checked twice: dead ones are dropped here, and live() is asked again just
    // before each call because an earlier receiver may have destroyed a later one.
    std::erase_if(s_receivers, [](const ServiceFade::Receiver& r) { return !r.live(); });
    auto snapshot = s_receivers; // receivers may register or leave while being told
    for (const ServiceFade::Receiver& r : snapshot)
        if (r.live()) Guarded([&] { (r.receiver->*method)(); }, "ServiceFade");
}

void SetCoverActive(bool active) {
    if (ServiceFade* f = ServiceFade::agent()) f->gameObject()->SetActive(active);
}
} // namespace

std::vector<ServiceFade::Receiver>& ServiceFade::receivers() {
    return s_receivers;
}
std::shared_ptr<ServiceFade::FadeJob> ServiceFade::fadeJob() {
    return s_fadeJob;
}

ServiceFade::FadeJob::FadeJob(engine::CanvasGroup* target_, float alpha_, float duration, Action callback_)
    : alpha(std::clamp(alpha_, 0.0f, 1.0f)), target(target_), callback(std::move(callback_)) {
    const float current = target_ ? target_->alpha() : alpha;
    // Speed is distance over time: from alpha 0.25 to 1 in 0.5 seconds gives 0.75 / 0.5 = 1.5
    // units per second. A duration of zero, a null target or an alpha already reached gives 0,
    // which MoveNext treats as finished.
    multiplier = duration > 0 ? std::fabs(alpha - current) / duration : 0;
}

bool ServiceFade::FadeJob::MoveNext() {
    engine::CanvasGroup* group = target.get();
    if (group && multiplier > 0 && group->alpha() != alpha) {
        const float step = engine::Time::unscaledDeltaTime() * multiplier;
        const float a = group->alpha();
        // The clamp makes the alpha land exactly on the target, which the inequality test above
        // relies on to end the fade. From 0.9 towards 1 with a step of 0.15 the result is 1, not
        // 1.05; true is still returned, and the following call finishes the job.
        group->alpha(a < alpha ? std::min(a + step, alpha) : std::max(a - step, alpha));
        return true;
    }
    // Cleared only if this job is still the current one, so a late step of an interrupted job
    // cannot wipe out its successor.
    if (s_fadeJob.get() == this) s_fadeJob.reset();
    job = engine::Coroutine{};
    if (alpha < 0.01f) {
        SetCoverActive(false);
        CallEventBecameFullyVisible();
    }
    // Emptied before the call, so the callback runs at most once per job.
    Action cb = std::exchange(callback, Action{});
    if (cb) cb(); // not guarded: the routine host logs a failure and ends the job
    return false;
}

void ServiceFade::Awake() {
    AgentObject<ServiceFade>::Awake();
    // An instance that did not become the agent stops here, leaving its children unrecorded and
    // its object's active state alone.
    if (agent() != this) return;
    m_children.clear();
    for (engine::Transform* ch : transform()->children())
        m_children.emplace_back(ch->gameObject());
    m_fadeGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    m_background = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
    // Has to be read now, because FadeAction later overwrites the background's colour with
    // whatever a caller asks for.
    if (m_background) m_defaultColor = m_background->color();
    gameObject()->SetActive(false);
}

void ServiceFade::Interrupt() {
    if (!s_fadeJob) return;
    engine::Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
    // The job is taken out of s_fadeJob before its callback runs, so a callback that starts a new
    // fade does not interrupt this one again. The zero multiplier keeps a further step from moving
    // the alpha. The alpha stays where the fade had got to, and no receiver is told from here.
    std::shared_ptr<FadeJob> job = std::exchange(s_fadeJob, nullptr);
    job->multiplier = 0;
    if (job->job) CoroutineHandler::Stop(job->job);
    job->job = engine::Coroutine{};
    Action cb = std::exchange(job->callback, Action{});
    if (cb) Guarded([&] { cb(); }, "Service Fade Callback");
}

engine::Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, Action callback) {
    return FadeScreen(target_alpha, duration, std::move(callback), kDefaultColourMark);
}

engine::Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                          engine::Color background_color) {
    CheckUIAgent("FadeScreen", true);
    // With no cover there is nothing to animate, so the outcome is reported at once. A target
    // between the two thresholds, such as 0.5, tells no receiver but still runs the callback.
    if (!agent()) {
        if (target_alpha > 0.99f)
            CallEventBeganToGetDark();
        else if (target_alpha < 0.1f)
            CallEventBecameFullyVisible();
        if (callback) callback();
        return {};
    }
    return FadeAction(target_alpha, duration, std::move(callback), background_color);
}

engine::Coroutine ServiceFade::FadeAction(float target, float duration, Action callback,
                                          engine::Color colour) {
    // Must come before agent() is read, since the interrupted callback is outside code and a
    // pointer taken earlier could be stale.
    Interrupt();
    ServiceFade* self = agent();
    if (!self) return {}; // the interrupted callback removed the cover
    if (colour == kDefaultColourMark) colour = self->m_defaultColor;
    if (self->m_background) self->m_background->color(colour);
    // Only a fade to near-opaque activates the cover; a target such as 0.5 changes the alpha but
    // leaves the object active or inactive as it was.
    if (target > 0.9f) {
        CallEventBeganToGetDark();
        SetCoverActive(true);
    }
    engine::CanvasGroup* group = self->m_fadeGroup.get();
    if (duration > 0 && group) {
        auto job = std::make_shared<FadeJob>(group, target, duration, std::move(callback));
        // Set before Start, because the first step may run inside it. If the job finishes there,
        // MoveNext clears s_fadeJob, the comparison below fails, and no handle of a finished
        // routine is stored or returned.
        s_fadeJob = job;
        engine::Coroutine handle =
            CoroutineHandler::Start(std::static_pointer_cast<engine::IEnumerator>(job));
        if (s_fadeJob != job) return {}; // finished at its first step
        job->job = handle;
        return handle;
    }
    // The immediate path keeps the order of MoveNext's ending: alpha, hiding, receivers, then the
    // callback. Here an exception from the callback reaches the caller.
    if (group) group->alpha(target);
    if (target < 0.01f) {
        SetCoverActive(false);
        CallEventBecameFullyVisible();
    }
    if (callback) callback();
    return {};
}

void ServiceFade::SetAlpha(float target_alpha) {
    CheckUIAgent("FadeScreen", true);
    Interrupt();
    // Read after Interrupt, whose callback may have removed the cover.
    if (ServiceFade* self = agent())
        if (self->m_fadeGroup) self->m_fadeGroup->alpha(target_alpha);
}

void ServiceFade::Prepare() {
    if (agent()) return;
    engine::Resources::BeginPreloadScope();
    s_prepared = engine::Resources::TryLoad<engine::GameObject>("FadeScreen");
    engine::Resources::EndPreloadScope();
}

void ServiceFade::ShowLoadingUI() {
    if (ServiceFade* self = agent())
        for (auto& ch : self->m_children)
            if (ch) ch->SetActive(true);
}

void ServiceFade::HideLoadingUI() {
    if (ServiceFade* self = agent())
        for (auto& ch : self->m_children)
            if (ch) ch->SetActive(false);
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
    if (!receiver) return;
    // Only a live entry counts as a duplicate. A new object can be allocated at the address of a
    // destroyed one, and the dead entry must not keep it from registering.
    for (const Receiver& r : s_receivers)
        if (r.receiver == receiver && r.live()) return;
    Receiver r;
    r.receiver = receiver;
    // The token lets live() notice an engine object's destruction without touching the object.
    // Other receivers have no token and count as live until removed.
    if (auto* obj = dynamic_cast<engine::Object*>(receiver)) r.token = obj->lifeToken();
    s_receivers.push_back(std::move(r));
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
    auto it = std::find_if(s_receivers.begin(), s_receivers.end(),
                           [&](const Receiver& r) { return r.receiver == receiver; });
    if (it != s_receivers.end()) s_receivers.erase(it);
}

void ServiceFade::CallEventBeganToGetDark() {
    TellAll(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
}
void ServiceFade::CallEventBecameFullyVisible() {
    TellAll(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

engine::Coroutine ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
    return FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

engine::Coroutine ServiceFade::SceneTransition(bool, Action, float, engine::CanvasGroup*) {
    return {};
}

} // namespace KWB
