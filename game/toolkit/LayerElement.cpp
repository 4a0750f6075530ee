/*
 * Keeps a record of each renderer below the object with the order it had when recorded, and
 * computes later draw orders from that record. Start fills the list before registering with the
 * controller, while OnEnable only registers. Temporary orders are written to the renderers and not
 * to the records, so the defaults can be put back later.
 */
#include "game/toolkit/LayerElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/toolkit/LayerController.h"

#include <algorithm>

namespace Fennrow {

namespace {

constexpr const char* kNotFound = "LayerWorker-->> Элемент по имени не найден";

} // namespace

void LayerElement::OnEnable() {
    Register();
}

void LayerElement::Start() {
    Record(false);
    Register();
}

void LayerElement::Register() {
    // With no controller alive this does nothing.
    if (LayerController* controller = LayerController::instance.get()) controller->AddNewJustInstWorker(this);
}

void LayerElement::Record(bool onlyNew) {
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        // On a rescan a known renderer must be skipped: its current order may be a temporary one,
        // which would then be stored as its default.
        const bool known = std::any_of(list_defaultOrderParams.begin(), list_defaultOrderParams.end(),
                                       [r](const OrdersLayerParams& p) { return p.currentRenderer == r; });
        if (onlyNew && known) continue;
        list_defaultOrderParams.push_back({r->sortingOrder(), r, r->sortingLayerName()});
    }
    if (isNeedZeroResort) RebuildDefaultOrder();
}

void LayerElement::CheckForNewItems() {
    Record(true);
}

void LayerElement::RebuildDefaultOrder() {
    auto& list = list_defaultOrderParams;
    // Sorting puts equal orders side by side, which the numbering below relies on.
    std::stable_sort(list.begin(), list.end(), [](const OrdersLayerParams& a, const OrdersLayerParams& b) {
        return a.defaultOrderInLayer < b.defaultOrderInLayer;
    });
    int number = 0, previous = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int old = list[i].defaultOrderInLayer;
        // Orders 5, 5, 9, 12 become 0, 0, 1, 2. The old value is saved before it is overwritten,
        // since the next comparison needs it.
        if (i > 0 && old != previous) ++number;
        list[i].defaultOrderInLayer = number;
        previous = old;
    }
}

void LayerElement::SetTemp__OrderInLayer(int base) {
    if (!isAllowedChangeLayer) return;
    // Adding to the recorded default, not to the current order, keeps repeated calls from
    // accumulating.
    for (const auto& p : list_defaultOrderParams)
        if (engine::Renderer* r = p.currentRenderer.get()) r->sortingOrder(base + p.defaultOrderInLayer);
}

void LayerElement::ReturnDefault__OrderInLayer() {
    for (const auto& p : list_defaultOrderParams)
        if (engine::Renderer* r = p.currentRenderer.get()) r->sortingOrder(p.defaultOrderInLayer);
}

int LayerElement::GetDefaultOrderOf(std::string_view itemName) const {
    for (const auto& p : list_defaultOrderParams)
        if (const engine::Renderer* r = p.currentRenderer.get(); r && r->gameObject()->name() == itemName)
            return p.defaultOrderInLayer;
    // 0 is also a valid default order, so only the log tells a miss apart.
    engine::Log::Warning(kNotFound);
    return 0;
}

int LayerElement::GetDefaultOrderOf(const engine::Transform* itemTransform) const {
    for (const auto& p : list_defaultOrderParams)
        if (const engine::Renderer* r = p.currentRenderer.get();
            r && itemTransform && r->transform() == itemTransform)
            return p.defaultOrderInLayer;
    engine::Log::Warning(kNotFound);
    return 0;
}

} // namespace Fennrow
