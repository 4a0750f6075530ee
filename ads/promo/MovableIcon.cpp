#include "ads/promo/MovableIcon.h"

#include "ads/promo/PromoAnimatedUI.h"
#include "ads/promo/PromoButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PromoPlugin {

void MovableIcon::Awake() {
    promo_animator = engine::Ref<PromoAnimatedUI>(GetComponentInParent<PromoAnimatedUI>());
}

void MovableIcon::Start() {
    FixIconSize();
    MovableObject::Start();
    CacheItems();
}

void MovableIcon::FixIconSize() {
    if (!obj || !mask) return;
    if (auto* image = obj->GetComponent<engine::Image>()) image->preserveAspect(true);
    const engine::Rect o = obj->rect(), m = mask->rect();
    if (direction == Directions::Horizontal) {
        if (m.width + o.height > o.width) obj->SetSizeWithCurrentAnchors(0, m.width + o.height);
    } else if (m.height + o.width > o.height) {
        obj->SetSizeWithCurrentAnchors(1, m.height + o.width);
    }
}

void MovableIcon::CacheItems() {
    for (std::size_t i = icons.size(); i < items_to_move.size(); ++i) {
        auto* button = items_to_move[i]
                           ? items_to_move[i]->gameObject()->GetComponentInChildren<PromoButton>(true)
                           : nullptr;
        icons.emplace_back(button);
    }
}

void MovableIcon::ItemRepositioned(int index) {
    CacheItems();
    if (!promo_animator) {
        engine::Log::Error("PromoAnimatedUI not found on scene");
        return;
    }
    if (index < 0 || index >= static_cast<int>(icons.size()) || !icons[static_cast<std::size_t>(index)])
        return;
    promo_animator->OnItemRepositioned(icons[static_cast<std::size_t>(index)].get(),
                                       static_cast<int>(icons.size()));
}

} // namespace PromoPlugin
