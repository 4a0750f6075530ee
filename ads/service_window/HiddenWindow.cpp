#include "ads/service_window/HiddenWindow.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/service_window/TestHelper.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/audio/ButtonClickSound.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/ServiceContainer.h"

namespace KWB {

using ADS::AdType;
using ADS::Core::AdsInterop;
using Window = HiddenInformation::HiddenWindow;

namespace {
engine::RectTransform* MakeCanvas() {
    return CanvasConstructor::CreateCanvas("HiddenInfo", engine::RenderMode::ScreenSpaceOverlay, -500);
}

// A row hanging from the top of `parent` at depth h, stretched over its width.
engine::RectTransform* Row(const std::string& name, engine::RectTransform* parent, float h, float height) {
    engine::RectTransform* rt = nullptr;
    CanvasConstructor::AddObject(name, parent, rt, {0, 1, 1, 1}, {0, -h, 0, height}, 0.5f, 1);
    return rt;
}

void Place(engine::RectTransform* rt, engine::Vector2 min, engine::Vector2 max, engine::Vector2 sizeDelta) {
    rt->anchorMin(min);
    rt->anchorMax(max);
    rt->sizeDelta(sizeDelta);
    rt->anchoredPosition({0, 0});
}

engine::Text* WhiteText(engine::RectTransform* parent, engine::Vector2 min, engine::Vector2 max,
                        engine::TextAnchor alignment) {
    engine::Text* text = CanvasConstructor::AddText(parent, min, max);
    text->color(engine::Color::white());
    text->alignment(alignment);
    return text;
}
} // namespace

Window::HiddenWindow(std::string backToSceneName_)
    : CanvasConstructor("HiddenInfo", MakeCanvas()), backToSceneName(std::move(backToSceneName_)) {
    currentAdsType = AdType::None;
    CoroutineHandler::Start(Build(), false);
}

Window::~HiddenWindow() {
    *m_alive = false;
    Unsubscribe();
    StopRefresh();
}

engine::Routine Window::Build() {
    auto alive = m_alive;
    BuildFrame();
    co_await engine::NextFrame{};
    if (!*alive || !baseObject.alive()) co_return;
    BuildControls();
    co_await engine::NextFrame{};
    if (!*alive || !baseObject.alive()) co_return;
    BuildLastAds();
    co_await engine::NextFrame{};
    if (!*alive || !baseObject.alive()) co_return;
    BuildAdsHeader();
}

void Window::BuildFrame() {
    engine::RectTransform* base = baseTran.get();
    base->gameObject()->AddComponent<engine::Image>()->color({0, 0.208f, 0.208f, 1});

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = AddRectView(base, 1000, view);
    Place(view, {0, 0.17f}, {1, 1}, {0, 0});
    content->anchoredPosition({-12.5f, 0});
    mainContentTran = engine::Ref<engine::RectTransform>(content);
    mainScrollRect = engine::Ref<engine::ScrollRect>(view->gameObject()->GetComponent<engine::ScrollRect>());

    engine::RectTransform* scrollRt = nullptr;
    engine::GameObject* scroll = AddObject("Scroll", view, scrollRt, {1, 0, 1, 1}, {0, 0, 25, 0}, 1, 0.5f);
    scroll->AddComponent<engine::Image>()->color({1, 1, 1, 0.7f});
    auto* bar = scroll->AddComponent<engine::Scrollbar>();
    engine::RectTransform* handleRt = nullptr;
    engine::GameObject* handle = AddObject("Handle", scrollRt, handleRt);
    Place(handleRt, {0, 0}, {1, 1}, {0, 0});
    handle->AddComponent<engine::Image>()->color({0.63f, 1, 0.63f, 1});
    bar->handleRect(engine::Ref<engine::RectTransform>(handleRt));
    if (auto* sr = mainScrollRect.get()) sr->verticalScrollbar(engine::Ref<engine::Scrollbar>(bar));

    const std::string info = InformationText();
    engine::Text* text = AddText(content, {0, 1, 1, 1}, {0, -m_height, 0, 0}, 0.5f, 1);
    text->alignment(engine::TextAnchor::UpperCenter);
    text->color(engine::Color::white());
    text->resizeTextForBestFit(true);
    text->resizeTextMaxSize(30);
    text->text(info);
    text->gameObject()->AddComponent<engine::Outline>();
    const auto lines = static_cast<float>(std::count(info.begin(), info.end(), '\n') + 1);
    m_height += 30 * lines;
    text->rectTransform()->sizeDelta({0, m_height});
}

void Window::BuildControls() {
    engine::RectTransform* content = mainContentTran.get();
    if (!content) return;
    engine::RectTransform* column = AddVertical(content);
    column->pivot({0, 1});
    column->anchorMin({0, 1});
    column->anchorMax({1, 1});
    column->sizeDelta({0, 400});
    column->anchoredPosition({0, -m_height});
    auto alive = m_alive;
    auto guard = [alive, this](auto fn) {
        return [alive, this, fn](auto&&... args) {
            if (*alive) (this->*fn)(args...);
        };
    };

    engine::RectTransform* utility = AddHorizontal(column);
    AddButton(utility, "Rate app",
              [] { engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL()); });
    auto* container = ServiceContainer::container();
    AddToggle(utility, "Test Helper", container && container->GetComponent<HiddenInformation::TestHelper>(),
              [](ChangeToggle*, bool on) {
                  auto* existing =
                      ServiceContainer::container()
                          ? ServiceContainer::container()->GetComponent<HiddenInformation::TestHelper>()
                          : nullptr;
                  if (on && !existing)
                      ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
                  else if (!on && existing)
                      engine::Object::Destroy(existing);
              });
    AddToggle(utility, "Unlock progress", KWBSettings::isUnlockedProgress,
              [](ChangeToggle*, bool on) { KWBSettings::isUnlockedProgress = on; });
    AddButton(utility, "Close", guard(&HiddenWindow::CloseWindow));

    engine::RectTransform* gameplay = AddHorizontal(column);
    auto* music = AudioController::GetGroup(StreamGroup::MUSIC);
    AddToggle(gameplay, "Enable Music", !music || !music->IsMuted(), [](ChangeToggle*, bool on) {
        if (auto* group = AudioController::GetGroup(StreamGroup::MUSIC)) group->Mute(!on, false);
    });
    debugToggle = engine::Ref<engine::Toggle>(
        AddToggle(gameplay, "Debug Ads", ADS::AdsSettings::IsNativeDebugEnabled(),
                  [](ChangeToggle*, bool on) { ADS::AdsSettings::SetNativeDebug(on); }));
    AddButton(gameplay, "Test Push", guard(&HiddenWindow::CallNotification));

    engine::RectTransform* ads1 = AddHorizontal(column);
    AddButton(ads1, "Interstitial", guard(&HiddenWindow::OnShowInterstitial));
    AddButton(ads1, "Rewarded", guard(&HiddenWindow::OnShowRewarded));
    auto lifecycle = AdsManager::smallBannerLifecycle();
    AddToggle(ads1, "Small Banner", lifecycle && lifecycle->IsVisible(),
              [alive, this](ChangeToggle*, bool on) {
                  if (*alive) OnToggledBanner(on);
              });

    engine::RectTransform* ads2 = AddHorizontal(column);
    bannerDownToggle = engine::Ref<engine::Toggle>(
        AddToggle(ads2, "Ad Bot|Top", true, [alive, this](ChangeToggle*, bool on) {
            if (*alive) MoveBannerTopBot(on);
        }));
    AddButton(ads2, "Ad Left", guard(&HiddenWindow::MoveBannerLeft));
    AddButton(ads2, "Ad Center", guard(&HiddenWindow::MoveBannerCenter));
    AddButton(ads2, "Ad Right", guard(&HiddenWindow::MoveBannerRight));
    m_height += 400;
}

void Window::BuildLastAds() {
    engine::RectTransform* content = mainContentTran.get();
    if (!content) return;
    engine::RectTransform* inter = Row("Last Ad Info", content, m_height, 32);
    lastInterstitialInfo =
        engine::Ref<engine::Text>(WhiteText(inter, {0.25f, 0}, {1, 1}, engine::TextAnchor::MiddleLeft));
    UpdateLastInterInfo();
    m_height += 32;
    engine::RectTransform* rewarded = Row("Last rewarded Info", content, m_height, 32);
    lastRewardedInfo =
        engine::Ref<engine::Text>(WhiteText(rewarded, {0.25f, 0}, {1, 1}, engine::TextAnchor::MiddleLeft));
    OnRewardedrResult("");
    m_height += 32;

    engine::RectTransform* row = AddHorizontal(content);
    Place(row, {0, 1}, {1, 1}, {0, 64});
    row->pivot({0.5f, 1});
    row->anchoredPosition({0, -m_height});
    const char* names[] = {"Waterfall Banner", "Waterfall Inter", "Waterfall Reward"};
    for (int i = 0; i < 3; ++i)
        mediationToggles[static_cast<std::size_t>(i)] = engine::Ref<engine::Toggle>(
            AddToggle(row, names[i], false, ChangeCallback(this, &HiddenWindow::ToogleWaterfall)));
    m_height += 64;
}

void Window::BuildAdsHeader() {
    engine::RectTransform* content = mainContentTran.get();
    if (!content) return;
    auto alive = m_alive;
    engine::RectTransform* header = Row("AdsHeader", content, m_height, 50);
    adsEnabledInfo =
        engine::Ref<engine::Text>(WhiteText(header, {0, 0}, {0.25f, 1}, engine::TextAnchor::MiddleCenter));
    SetEnableADSIndicator(AdType::None, false);
    engine::Text* type = WhiteText(header, {0.3f, 0}, {0.7f, 1}, engine::TextAnchor::MiddleCenter);
    type->gameObject()->AddComponent<engine::Outline>();
    adsHeaderType = engine::Ref<engine::Text>(type);
    engine::Toggle* enabled = AddToggle(header, "Enabled", false, [alive, this](ChangeToggle*, bool on) {
        if (*alive) OnEnableTypeChanged(on);
    });
    Place(static_cast<engine::RectTransform*>(enabled->transform()), {0.85f, 0}, {1, 1}, {-6, -6});
    enabledTypeToggle = engine::Ref<engine::Toggle>(enabled);
    UpdateAdsHeaderLabel();
    m_height += 50;

    engine::RectTransform* markerRt = nullptr;
    engine::GameObject* marker = AddObject("BannerPlace", baseTran.get(), markerRt);
    auto* image = marker->AddComponent<engine::Image>();
    image->color({0.52f, 0.25f, 0.25f, 1});
    marker->AddComponent<engine::Button>()->onClick().AddListener([] { ButtonClickSound::Play(); });
    bannerPlace = engine::Ref<engine::Image>(image);

    m_enabledHandler = engine::Delegate<void(AdType, bool)>(this, &HiddenWindow::SetEnableADSIndicator);
    m_bannerShownHandler = [alive, this](bool) {
        if (*alive) RefreshBannerPlace();
    };
    m_bannerHiddenHandler = engine::Delegate<void()>(this, &HiddenWindow::RefreshBannerPlace);
    AdsInterop::OnAdsEnabled += m_enabledHandler;
    AdsInterop::OnShowBannerAd += m_bannerShownHandler;
    AdsInterop::OnHideBannerAd += m_bannerHiddenHandler;
    RefreshBannerPlace();

    mediationPosition = m_height;
    content->sizeDelta({-rightScrollOffset, m_height});
}

void Window::Unsubscribe() {
    if (m_enabledHandler) AdsInterop::OnAdsEnabled -= m_enabledHandler;
    if (m_bannerShownHandler) AdsInterop::OnShowBannerAd -= m_bannerShownHandler;
    if (m_bannerHiddenHandler) AdsInterop::OnHideBannerAd -= m_bannerHiddenHandler;
    if (m_statusHandler) AdsManager::RemoveOnStatusChanged(m_statusHandler);
    if (m_closedHandler) {
        AdsManager::RemoveOnInterstitialClosed(m_closedHandler);
        AdsManager::RemoveOnRewardedClosed(m_closedHandler);
    }
}

} // namespace KWB
