/*
 * Routes a click on the close button to one event shared by all instances. RateMeModule subscribes
 * to it when it is first initialised, and the switch to the first scene happens only when a click
 * finds no listener.
 */
#include "ads/rateme/CloseButton.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "framework/core/KWBSettings.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace RateMePlugin {

namespace {
engine::Event<> s_onClose;
const bool s_reset = engine::StaticReset::Register([] { s_onClose.Clear(); });
} // namespace

engine::Event<>& CloseButton::OnClose() {
    return s_onClose;
}

void CloseButton::Awake() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick().AddListener({this, &CloseButton::OnClick});
}

void CloseButton::OnClick() {
    if (!s_onClose.empty()) {
        s_onClose.Raise();
        return;
    }
    KWB::SceneManagement::SceneLoaderBase::SwitchToScene(KWB::KWBSettings::settings().first_scene_name);
}

} // namespace RateMePlugin
