/*
 * Drives the visibility of an update button and its click. On waking, the object stays active only
 * when an update is already known on Android; in the other cases it hides itself. On Android it
 * then waits for the version check's event, whose handler turns it back on. The subscription flag
 * ties waking to destruction, so the handler is removed exactly when it was added.
 */
#include "framework/bridges/UpdateAppButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "framework/bridges/CheckVersionModule.h"
#include "framework/core/ConstSettings.h"

namespace KWB {

// When the update is already known, the early return leaves the button showing and needs no
// subscription. Elsewhere than Android nothing subscribes, so this class never shows the button
// again.
void UpdateAppButton::Awake() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        if (CheckVersionModule::IsAvailableUpdateApp()) return;
        CheckVersionModule::OnVersionChecked += {this, &UpdateAppButton::VersionChecked};
        m_subscribed = true;
    }
    gameObject()->SetActive(false);
}

void UpdateAppButton::OnDestroy() {
    if (m_subscribed) CheckVersionModule::OnVersionChecked -= {this, &UpdateAppButton::VersionChecked};
    m_subscribed = false;
}

// The version passed in is ignored: the module is asked again, and a check that finds no update
// leaves the button hidden.
void UpdateAppButton::VersionChecked(std::string) {
    if (CheckVersionModule::IsAvailableUpdateApp()) gameObject()->SetActive(true);
}

void UpdateAppButton::OnPointerClick(engine::PointerEventData&) {
    engine::UrlOpener::Open(ConstSettings::GetApplicationMarketURL());
}

} // namespace KWB
