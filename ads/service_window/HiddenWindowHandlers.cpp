// The service window's information text and the handlers of its controls.
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/popularity/PopularityRating.h"
#include "ads/service_window/HiddenWindow.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/NativeNotifications.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/Utils.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/SceneOfferBase.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace KWB {

using ADS::AdPosition;
using ADS::AdType;
using ADS::Core::AdsInterop;
using ADS::Core::AdTypeFlags;
using Window = HiddenInformation::HiddenWindow;

namespace {
const char* Bool(bool v) {
    return v ? "True" : "False";
}

// A number as the window shows it: whole numbers without a fraction.
std::string Num(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

// The name of a set of ad types: its own name, else the names of its flags joined by ", ".
std::string FlagsName(AdTypeFlags flags) {
    std::string exact = engine::EnumName(flags);
    if (!exact.empty()) return exact;
    std::string joined;
    for (AdTypeFlags f :
         {AdTypeFlags::Small, AdTypeFlags::Interstitial, AdTypeFlags::Rewarded, AdTypeFlags::Native})
        if (ADS::Core::HasFlag(flags, f)) joined += (joined.empty() ? "" : ", ") + engine::EnumName(f);
    return joined.empty() ? std::to_string(static_cast<int>(flags)) : joined;
}

bool IsLeft(AdPosition p) {
    return p == AdPosition::Top_Left || p == AdPosition::Bottom_Left;
}
bool IsRight(AdPosition p) {
    return p == AdPosition::Top_Right || p == AdPosition::Bottom_Right;
}
} // namespace

std::string Window::InformationText() {
    std::string text =
        ConstSettings::GetApplicationAlias() + ": <b>" + engine::Application::version() + "</b>\n" +
        engine::Application::engineName() + ": <b>" + engine::Application::engineVersion() +
        "</b> Prototype: <b>6.3.5</b>\nCore: " + std::to_string(engine::DeviceInfo::processorCount()) + "x" +
        std::to_string(engine::DeviceInfo::processorFrequency()) + "hz " +
        engine::DeviceInfo::operatingSystem() +
        " RAM: " + std::to_string(engine::DeviceInfo::systemMemorySize()) +
        " GPU: " + std::to_string(engine::DeviceInfo::graphicsMemorySize());
    text += std::string("\nChildren:<b>") + Bool(ADS::AdsSettings::Content::IsTaggedForChildren()) +
            "</b>|Inter delay:<b>" + Num(ADS::AdsSettings::GetInterstitialInterval()) +
            "</b>|Banner refresh:<b>" + Num(ADS::AdsSettings::GetBannerRefreshDelay()) + "</b>|LoadMode:<b>" +
            engine::EnumName(ADS::AdsSettings::loadingMode()) + "</b>|Consent:<b>" +
            Bool(ADS::AdsSettings::GetConsent()) + "</b>";
    text += "\nRate Me " + RateMeInfo();
    // No rating object where the platform has none: "Not popular".
    const auto rating = PopularNotify::PopularityRating::Builder();
    text += "\nRating:<b>" +
            RatingInfo(rating ? std::optional<int>(rating->GetLastRatingPosition()) : std::nullopt) + "</b>";
    text += "\n" + NativeNotifications::CallNative<std::string>("getAllSavedNotificationsString");
    return text;
}

std::string Window::RateMeInfo() {
    try {
        std::shared_ptr<ISceneOffer> offer;
        for (const auto& entry : SceneManagement::InitializeSceneOfferAttribute::Marked())
            if (entry.fullName == "RateMePlugin.RateMeOffer" && entry.create) offer = entry.create();
        if (!offer) throw std::runtime_error("RateMePlugin.RateMeOffer is not a known type");
        if (offer->IsEmpty()) return "is <b>disabled!</b>";
        std::string text = "after: <b>";
        for (const std::string& scene : offer->ScenesList().value_or(std::vector<std::string>{}))
            text += scene + " ";
        text += "</b>scenes. ";
        float interval = SceneManagement::SceneOfferBase::default_interval;
        if (auto* base = dynamic_cast<SceneManagement::SceneOfferBase*>(offer.get()))
            interval = base->Interval(engine::SceneManager::GetActiveScene().name());
        if (interval == std::numeric_limits<float>::max())
            text += "<b>Once per session</b>";
        else
            text += "With interval: <b>" + std::to_string(static_cast<long long>(interval)) + "</b> sec";
        return text;
    } catch (const std::exception& e) {
        Utils::LogException(e, "");
        return "is <b>not defined!</b>";
    }
}

std::string Window::RatingInfo(std::optional<int> position) {
    if (position && *position >= 1 && *position <= 7) return std::to_string(*position);
    return "Not popular";
}

void Window::OnShowInterstitial() {
    if (!AdsManager::ShowInterstitial(true)) return;
    if (auto* base = baseObject.get()) base->SetActive(false);
    m_closedHandler = engine::Delegate<void()>(this, &HiddenWindow::OnFullScreenAdClosed);
    AdsManager::AddOnInterstitialClosed(m_closedHandler);
}

void Window::OnShowRewarded() {
    auto alive = m_alive;
    const bool started = AdsManager::TryShowRewardedVideoAd(
        [alive, this] {
            if (*alive) OnRewardedSuccses();
        },
        [alive, this] {
            if (*alive) OnRewardedFail();
        },
        false, true);
    if (!started) return;
    m_closedHandler = engine::Delegate<void()>(this, &HiddenWindow::OnFullScreenAdClosed);
    AdsManager::AddOnRewardedClosed(m_closedHandler);
    if (auto* base = baseObject.get()) base->SetActive(false);
}

void Window::OnFullScreenAdClosed() {
    if (auto* base = baseObject.get()) base->SetActive(true);
    AdsManager::RemoveOnInterstitialClosed(m_closedHandler);
    AdsManager::RemoveOnRewardedClosed(m_closedHandler);
    UpdateLastInterInfo();
}

void Window::UpdateLastInterInfo() {
    const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Interstitial);
    if (auto* text = lastInterstitialInfo.get())
        text->text("Last " + engine::EnumName(AdType::Interstitial) +
                   (info.empty() ? std::string(" information not found") : ": " + info));
}

void Window::OnRewardedrResult(const std::string& result) {
    const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Rewarded);
    if (auto* text = lastRewardedInfo.get())
        text->text("Last Rewarded: " + result + (info.empty() ? "" : " " + info));
}

void Window::OnToggledBanner(bool on) {
    if (on)
        AdsManager::ShowSmallBanner(AdPosition::Undefined);
    else
        AdsManager::HideSmallBanner();
    if (AdsManager::smallBannerLifecycle() && bannerPlace.alive())
        bannerPlace->gameObject()->SetActive(!AdsManager::GetBannerVisible());
}

void Window::SetEnableADSIndicator(AdType, bool) {
    if (auto* text = adsEnabledInfo.get()) text->text("ADS: " + FlagsName(AdsInterop::GetEnabledAdTypes()));
}

void Window::UpdateAdsHeaderLabel() {
    if (auto* text = adsHeaderType.get())
        text->text(currentAdsType == AdType::None ? std::string("Empty Mediation")
                                                  : engine::EnumName(currentAdsType) + " Ad");
    if (auto* toggle = enabledTypeToggle.get())
        toggle->SetIsOnWithoutNotify(AdsInterop::manager && AdsInterop::manager->IsEnabled(currentAdsType));
}

void Window::OnEnableTypeChanged(bool on) {
    if (currentAdsType != AdType::None && AdsInterop::manager)
        AdsInterop::manager->SetEnabled(currentAdsType, on);
}

void Window::CallNotification() {
    const auto& settings = KWBSettings::settings();
    NativeNotifications::Builder("Test Title", "Test message")
        .DelaySeconds(10)
        .OpenIntent("NotificationPushAds")
        .StyleType(settings.popul_notify_style)
        .Background(settings.popul_notify_background_res)
        .Build();
    engine::Application::Quit();
}

void Window::MoveBannerLeft() {
    const bool bottom = bannerDownToggle.alive() && bannerDownToggle->isOn();
    AdsManager::RefreshSmallBanner(bottom ? AdPosition::Bottom_Left : AdPosition::Top_Left, {0, 0});
    RefreshBannerPlace();
}

void Window::MoveBannerCenter() {
    const bool bottom = bannerDownToggle.alive() && bannerDownToggle->isOn();
    AdsManager::RefreshSmallBanner(bottom ? AdPosition::Bottom_Centered : AdPosition::Top_Centered, {0, 0});
    RefreshBannerPlace();
}

void Window::MoveBannerRight() {
    const bool bottom = bannerDownToggle.alive() && bannerDownToggle->isOn();
    AdsManager::RefreshSmallBanner(bottom ? AdPosition::Bottom_Right : AdPosition::Top_Right, {0, 0});
    RefreshBannerPlace();
}

void Window::MoveBannerTopBot(bool bottom) {
    bool currentBottom = false;
    AdPosition mirror = AdPosition::Bottom_Centered;
    switch (AdsManager::GetAdPos()) {
    case AdPosition::Top_Left:
        mirror = AdPosition::Bottom_Left;
        break;
    case AdPosition::Top_Right:
        mirror = AdPosition::Bottom_Right;
        break;
    case AdPosition::Bottom_Centered:
        currentBottom = true;
        mirror = AdPosition::Top_Centered;
        break;
    case AdPosition::Bottom_Left:
        currentBottom = true;
        mirror = AdPosition::Top_Left;
        break;
    case AdPosition::Bottom_Right:
        currentBottom = true;
        mirror = AdPosition::Top_Right;
        break;
    default:
        break;
    }
    if (bottom == currentBottom) return;
    AdsManager::RefreshSmallBanner(mirror, {0, 0});
    if (auto* view = mainScrollRect.get()) {
        auto* rt = static_cast<engine::RectTransform*>(view->gameObject()->transform());
        rt->anchorMin({0, bottom ? 0.17f : 0.f});
        rt->anchorMax({1, bottom ? 1.f : 0.83f});
    }
    RefreshBannerPlace();
}

void Window::RefreshBannerPlace() {
    if (!AdsManager::smallBannerLifecycle()) return;
    engine::Image* marker = bannerPlace.get();
    if (!marker) return;
    marker->gameObject()->SetActive(!AdsManager::GetBannerVisible());
    const AdPosition pos = AdsManager::GetAdPos();
    const float x = IsLeft(pos) ? 0.f : IsRight(pos) ? 1.f : 0.5f;
    const bool bottom = bannerDownToggle.alive() && bannerDownToggle->isOn();
    auto* rt = marker->rectTransform();
    rt->anchorMin({x, bottom ? 0.f : 0.85f});
    rt->anchorMax({x, bottom ? 0.15f : 1.f});
    rt->pivot({x, bottom ? 0.f : 1.f});
    rt->sizeDelta({350, 0});
}

void Window::CloseWindow() {
    if (m_statusHandler) AdsManager::RemoveOnStatusChanged(m_statusHandler);
    engine::Log::Error("OnRemove");
    Unsubscribe();
    StopRefresh();
    AdsManager::ResetLastInterstitialTime();
    engine::SceneManager::LoadScene(backToSceneName);
    DelayedCallHandler::Invoke(this, &AdsManager::RefreshSmallBannerForCurrentScene, 1.f, false, true);
}

} // namespace KWB
