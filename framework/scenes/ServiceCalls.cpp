/*
 * Forwards the transitions' fade, loading UI and ad-closed calls to ServiceFade and AdsInterop, so
 * the handlers need not include either.
 */
#include "framework/scenes/detail/ServiceCalls.h"

#include "engine/math/Color.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/ServiceFade.h"

namespace KWB::SceneManagement {

void ServiceCalls::FadeScreen(float alpha, float duration, std::function<void()> done,
                              const engine::Color& color) {
    ServiceFade::Action cb;
    // An empty done leaves cb default-constructed; wrapping it would hide a std::function that
    // throws when called.
    if (done) cb = ServiceFade::Action(std::move(done));
    ServiceFade::FadeScreen(alpha, duration, cb, color);
}

void ServiceCalls::SetAlpha(float alpha) {
    ServiceFade::SetAlpha(alpha);
}
void ServiceCalls::ShowLoadingUI() {
    ServiceFade::ShowLoadingUI();
}
void ServiceCalls::HideLoadingUI() {
    ServiceFade::HideLoadingUI();
}

void ServiceCalls::SubscribeAdsClosed(void (*fn)()) {
    using ADS::Core::AdsInterop;
    // One handler serves both events, so fn cannot tell which kind of ad closed.
    SafeEvent<void()>::Handler h(fn);
    AdsInterop::OnInterstitialClosed += h;
    AdsInterop::OnRewardedClosed += h;
}

} // namespace KWB::SceneManagement
