/*
 * Connects the promotion items to the ordered views. Enabling the view takes what is ready and
 * subscribes to the module's event; the first non-empty list registers it with
 * OrderedViewsManager, and disabling undoes both. The permission read in Awake gates all of this.
 */
#include "ads/promo/PromoUI.h"

#include "ads/promo/PromoModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/OrderedViewsManager.h"

namespace PromoPlugin {

void PromoUI::Awake() {
    m_allowed = KWB::ADS::Core::AdsInterop::AllowAdditionalAd();
    if (!m_allowed) {
        gameObject()->SetActive(false);
        return;
    }
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    canvas_group = engine::Ref<engine::CanvasGroup>(group);
    OnVisibilityChanged(false);
}

// Only the children are switched. The object itself stays active and so keeps its subscription and
// its registration.
void PromoUI::OnVisibilityChanged(bool visible) {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        t->GetChild(i)->gameObject()->SetActive(visible);
}

void PromoUI::OnEnable() {
    if (!m_allowed) return;
    // Items that became ready before this view was enabled raise no further event, so they are
    // fetched here directly.
    ProcessItemsQueue();
    PromoModule::OnPackageReceived.Add({this, &PromoUI::ProcessItemsQueue});
}

void PromoUI::ProcessItemsQueue() {
    auto list = PromoModule::GetPromoItems();
    // An empty result keeps the items already held and does not withdraw the view.
    if (list.empty()) return;
    items = std::move(list);
    // The event can come several times, and the flag keeps the view from being added again.
    if (!is_active) {
        is_active = true;
        KWB::OrderedViewsManager::AddView(static_cast<KWB::IOrderedView*>(this), viewOrder);
    }
    if (PromoModule::debug) {
        std::string order;
        for (const auto& item : items)
            order += (order.empty() ? "" : ", ") + item->app_alias.value_or("");
        engine::Log::Debug(std::string(PromoModule::log_tag) + "order: " + order);
    }
}

void PromoUI::OnDisable() {
    if (!m_allowed) return;
    PromoModule::OnPackageReceived.Remove({this, &PromoUI::ProcessItemsQueue});
    if (is_active) {
        KWB::OrderedViewsManager::RemoveView(this);
        is_active = false;
    }
}

} // namespace PromoPlugin
