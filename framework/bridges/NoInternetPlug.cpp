/*
 * Switches the plug by the network state, once on enabling and then through a repeating call. The
 * handle of that call also marks the component as working: while it is empty, pointer presses are
 * ignored.
 */
#include "framework/bridges/NoInternetPlug.h"

#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/KWBSettings.h"

namespace KWB {

namespace {
bool NotReachable() {
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}
} // namespace

void NoInternetPlug::OnEnable() {
    // Leaving here keeps the handle empty, and the plug stays as the scene has it.
    if (forAssetBundlesOnly && !KWBSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    m_action = DelayedCallHandler::InvokeRepeating(this, {this, &NoInternetPlug::Refresh}, 1.f);
}

void NoInternetPlug::OnDisable() {
    if (m_action) CoroutineHandler::Stop(m_action);
    m_action = {};
}

void NoInternetPlug::Refresh() {
    if (plug.alive()) plug->SetActive(NotReachable());
}

void NoInternetPlug::OnPointerDown(engine::PointerEventData&) {
    if (m_action && NotReachable())
        if (auto* es = engine::EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

} // namespace KWB
