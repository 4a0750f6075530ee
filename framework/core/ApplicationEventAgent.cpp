/*
 * Passes the engine's pause, focus and quit callbacks on to static events. The callbacks arrive at
 * the agent's instance, while the handlers belong to the class, so they outlive a destroyed agent.
 * Subscribing through the Add methods matters, because they create the agent that does the
 * relaying.
 */
#include "framework/core/ApplicationEventAgent.h"

#include "engine/platform/PlayerPrefs.h"

namespace KWB {

SafeEvent<void(bool)> ApplicationEventAgent::applicationPause;
SafeEvent<void(bool)> ApplicationEventAgent::applicationFocus;
SafeEvent<void()> ApplicationEventAgent::applicationQuit;

namespace {
// Empties the events on a static reset, so handlers of an earlier run are not called in the next.
const bool s_reset = engine::StaticReset::Register([] {
    ApplicationEventAgent::applicationPause.Clear();
    ApplicationEventAgent::applicationFocus.Clear();
    ApplicationEventAgent::applicationQuit.Clear();
});
} // namespace

// Without a live agent nothing would raise the event; adding straight to applicationPause skips
// this check.
void ApplicationEventAgent::AddOnPause(SafeEvent<void(bool)>::Handler h) {
    CheckAgent();
    applicationPause += std::move(h);
}
void ApplicationEventAgent::RemoveOnPause(const SafeEvent<void(bool)>::Handler& h) {
    applicationPause -= h;
}
void ApplicationEventAgent::AddOnFocus(SafeEvent<void(bool)>::Handler h) {
    CheckAgent();
    applicationFocus += std::move(h);
}
void ApplicationEventAgent::RemoveOnFocus(const SafeEvent<void(bool)>::Handler& h) {
    applicationFocus -= h;
}
void ApplicationEventAgent::AddOnQuit(SafeEvent<void()>::Handler h) {
    CheckAgent();
    applicationQuit += std::move(h);
}
void ApplicationEventAgent::RemoveOnQuit(const SafeEvent<void()>::Handler& h) {
    applicationQuit -= h;
}

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    if (applicationPause) applicationPause.Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    if (applicationFocus) applicationFocus.Invoke(focused);
}

// Handlers run before the save, so preferences they write on quitting are stored too.
void ApplicationEventAgent::OnApplicationQuit() {
    if (applicationQuit) applicationQuit.Invoke();
    engine::PlayerPrefs::Save();
}

} // namespace KWB
