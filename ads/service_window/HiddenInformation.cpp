#include "ads/service_window/HiddenInformation.h"

#include "ads/mediation/AdsManager.h"
#include "ads/service_window/AccessWindow.h"
#include "ads/service_window/HiddenWindow.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/ServiceFade.h"

namespace KWB {

namespace {
struct State {
    std::shared_ptr<HiddenInformation::AccessWindow> access;
    std::shared_ptr<HiddenInformation::HiddenWindow> window;
};
State s_state;
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });
} // namespace

void HiddenInformation::OnPointerClick(engine::PointerEventData&) {
    Tap();
}

void HiddenInformation::Tap() {
    if (!active) return;
    if (clicksInRow == 0) Invoke("ClearCountClicks", 8);
    if (++clicksInRow <= required_clicks) return;
    CancelInvoke("ClearCountClicks");
    clicksInRow = 0;
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    (void)s_reset;
    engine::Scene hidden = engine::SceneManager::CreateScene(sceneName);
    if (!hidden.IsValid()) {
        engine::Log::Warning("HiddenInformation: the scene HiddenInfo is open already");
        return;
    }
    ServiceFade::FadeScreen(1, 0, nullptr);
    ServiceFade::ShowLoadingUI();
    const engine::Scene previous = engine::SceneManager::GetActiveScene();
    const std::string wayBack = previous.name();
    engine::SceneManager::SetActiveScene(hidden);
    engine::SceneManager::UnloadSceneAsync(previous);

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<engine::AudioListener>();
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor({140.f / 255.f, 57.f / 255.f, 57.f / 255.f, 1});

    // The windows of an earlier visit are gone with their scene.
    s_state = State{};
    if (engine::Application::isEditor()) {
        ShowWindow(wayBack);
        ServiceFade::HideLoadingUI();
        return;
    }
    s_state.access = std::make_shared<AccessWindow>(KWBServiceSettings::settings().service_access_code,
                                                    &HiddenInformation::ShowWindow, wayBack, true);
    if (auto lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(false);
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, 0.5f, nullptr);
}

void HiddenInformation::ShowWindow(std::string backToSceneName) {
    s_state.window = std::make_shared<HiddenWindow>(std::move(backToSceneName));
    if (auto lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings();
    ServiceFade::FadeScreen(0, 0.5f, nullptr);
}

std::shared_ptr<HiddenInformation::AccessWindow> HiddenInformation::accessWindow() {
    return s_state.access;
}

std::shared_ptr<HiddenInformation::HiddenWindow> HiddenInformation::window() {
    return s_state.window;
}

} // namespace KWB
