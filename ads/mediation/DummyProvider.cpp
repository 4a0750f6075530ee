/*
 * Simulates an ad network inside the game. The Init methods create slots, a slot's RequestAd goes
 * through StartRequestDelay to a delayed loaded or failed callback, and showing merely sets the
 * slot's `visible` flag. OnGUI draws the flagged slots on each pass and turns button presses into
 * the click, completion and close callbacks. The slot lists are shared by creation and drawing.
 */
#include "ads/mediation/DummyProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/GUI.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"

#include <algorithm>

namespace KWB::ADS::Mediation {

namespace {
const char* Bool(bool v) {
    return v ? "True" : "False";
}
std::string CallText(const char* what) {
    return std::string(what) + " at frame " + std::to_string(engine::Time::frameCount());
}
} // namespace

std::string DummyProvider::BannerAgent::RequestAd() {
    // Records the placement at request time. If the wanted placement changes during the delay, the
    // ad still carries the old values, which lets BannerManager recognise it as outdated.
    loadedPosition = GetPosition();
    loadedSize = GetSize();
    return StartRequest();
}

void DummyProvider::BannerAgent::ShowAd() {
    visible = true;
    lastShowCall = CallText("ShowAd");
}

void DummyProvider::BannerAgent::HideAd() {
    visible = false;
    lastHideCall = CallText("HideAd");
}

void DummyProvider::BannerAgent::OnOrientationChanged() {
    OnAdShouldReload();
    AdBannerOrientationAgent::OnOrientationChanged();
}

void DummyProvider::FullScreenAgent::ShowAd() {
    visible = true;
    // Reported at once, although the ad is drawn only when OnGUI next runs.
    OnAdShown();
}

std::shared_ptr<IAdProvider> DummyProvider::Create() {
    engine::GameObject* go = engine::GameObject::Create("[Editor] Ads Provider");
    // Keeps the object across scene loads. The returned pointer has a deleter that does nothing,
    // because the game object owns the component, and deleting it through the pointer would
    // destroy it twice.
    engine::Object::DontDestroyOnLoad(go);
    DummyProvider* provider = go->AddComponent<DummyProvider>();
    // The object owns the provider; it lives until the application ends.
    return std::shared_ptr<IAdProvider>(static_cast<IAdProvider*>(provider), [](IAdProvider*) {});
}

void DummyProvider::InitMain(std::shared_ptr<IAdProviderListener> adListener) {
    // Stored before registering with the settings, because the option callbacks write their
    // messages to it through Tell.
    listener = std::move(adListener);
    AdsSettings::AddOptionsListener(this);
    AdsSettings::Content::AddFiltersListener(this);
    if (listener) listener->OnInitializeDone();
}

std::shared_ptr<AdBannerAgent> DummyProvider::InitBanner(const IMediationInfo& info) {
    // Each call adds a new slot, even for the same info. The list shares ownership with the
    // caller, so OnGUI can draw the slot for as long as the provider exists.
    banners.push_back(std::make_shared<BannerAgent>(info, this));
    return banners.back();
}

std::shared_ptr<AdAgent> DummyProvider::InitInterstitial(const IMediationInfo& info) {
    interstitials.push_back(std::make_shared<InterstitialAgent>(info, this));
    return interstitials.back();
}

std::shared_ptr<AdAgent> DummyProvider::InitRewarded(const IMediationInfo& info) {
    rewardeds.push_back(std::make_shared<RewardedAgent>(info, this));
    return rewardeds.back();
}

void DummyProvider::StartRequestDelay(AdAgent& agent) {
    float draw = engine::Random::value();
    // Keeps the draw below 1, so a `fail_percent` of 1 fails every request and 0 fails none. The
    // value is a fraction: 0.25 fails draws below 0.25, about one in four.
    while (draw >= 1.f)
        draw = engine::Random::value();
    const bool fail = draw < fail_percent;
    // The delayed call shares ownership of the slot, so the slot is still alive when the answer
    // arrives even if its other owners have let go.
    std::shared_ptr<AdAgent> slot = agent.shared_from_this();
    DelayedCallHandler::Invoke(
        this,
        [slot, fail] {
            if (fail)
                slot->OnAdFailedToLoad("No Fill", -1);
            else
                slot->OnAdLoaded();
        },
        request_delay, true, true);
}

void DummyProvider::Tell(const std::string& text) {
    // Messages that arrive before InitMain has set a listener are dropped.
    if (listener) listener->Log(text);
}

void DummyProvider::OnConsentChanged(bool consent) {
    Tell(std::string("Dummy Update consent ") + Bool(consent));
}
void DummyProvider::OnNativeDebugChanged(bool debug) {
    Tell(std::string("Dummy Update debug mode ") + Bool(debug));
}
void DummyProvider::OnMuteAdSoundsChanged(bool muted) {
    Tell(std::string("Dummy Update muted sounds ") + Bool(muted));
}
void DummyProvider::OnTaggedForChildrenChanged(bool forChildren) {
    Tell(std::string("Dummy Tagged For Children Changed ") + Bool(forChildren));
}
void DummyProvider::OnDesignedForFamiliesChanged(bool forFamilies) {
    Tell(std::string("Dummy Designed For Families Changed ") + Bool(forFamilies));
}
void DummyProvider::OnRatingFilterChanged(ContentRating rating) {
    Tell("Dummy Rating Filter Changed " + std::string(engine::EnumName(rating)));
}

void DummyProvider::OnDestroy() {
    // The settings were given a plain pointer to this object, so both registrations from InitMain
    // have to be undone before it goes away.
    AdsSettings::RemoveOptionsListener(this);
    AdsSettings::Content::RemoveFiltersListener(this);
}

void DummyProvider::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (!btnStyle) btnStyle = GUI::skin().button;
    // Scales with the shorter screen side, so the text keeps its size when the device is turned:
    // 1080 x 1920 gives 43 either way.
    btnStyle->fontSize = static_cast<int>(std::min(w, h) * 0.04f);
    GUI::fontSize(btnStyle->fontSize);
    // A visible banner is drawn only while its ad is cached, at the placement recorded with the
    // request. The loops here run over copies, as a callback that adds a slot would invalidate
    // iterators into the original list.
    for (const auto& banner : std::vector(banners))
        if (banner->visible && banner->IsAdCached())
            bannerUtils.DrawBannerRectGUI(banner->loadedSize, banner->loadedPosition, 0,
                                          engine::Color(0, 0, 0, 0), banner->label + " BANNER_AD ",
                                          &*btnStyle);
    GUI::color(engine::Color::white());
    // Full-screen stand-ins: large white text on ink, the rewarded video's "Complete" half on green.
    engine::GUIStyle screen = GUI::skin().button;
    screen.fontSize = static_cast<int>(std::min(w, h) * 0.07f);
    screen.background = engine::Color(0.169f, 0.137f, 0.251f, 1);
    engine::GUIStyle complete = screen;
    complete.background = engine::Color(0.133f, 0.45f, 0.2f, 1);
    for (const auto& ad : std::vector(interstitials)) {
        if (!ad->visible) continue;
        if (GUI::Button(Rect(0, 0, w, h), ad->label + " Close\n\nInterstitial Ad", screen)) {
            // Cleared before the callbacks; if one of them shows this ad again, clearing it
            // afterwards would undo that.
            ad->visible = false;
            ad->OnAdClicked();
            // Closing is reported a frame after the click, and the captured pointer keeps the slot
            // alive until then.
            NextFrameCall::Add([ad] { ad->OnAdClosed(); });
        }
    }
    for (const auto& ad : std::vector(rewardeds)) {
        if (!ad->visible) continue;
        if (GUI::Button(Rect(0, 0, w, h / 2), ad->label + " Close\n\nRewarded Video Ad", screen)) {
            ad->visible = false;
            // Closed without OnAdCompleted, which is how the caller can tell that no reward was
            // earned.
            ad->OnAdClosed();
        } else if (GUI::Button(Rect(0, h / 2, w, h / 2), ad->label + " Complete\n\nRewarded Video Ad",
                               complete)) {
            ad->visible = false;
            ad->OnAdClicked();
            // Completion is reported now and closing in the next frame, so the reward is known by
            // the time the ad counts as closed.
            ad->OnAdCompleted();
            NextFrameCall::Add([ad] { ad->OnAdClosed(); });
        }
    }
}

} // namespace KWB::ADS::Mediation
