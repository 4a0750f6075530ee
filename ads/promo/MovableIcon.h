#pragma once
// A strip of promotion icons: each rectangle of the strip holds one PromoButton, and each one that is made or
// wraps around asks the carousel which entry to show.
#include "ads/promo/MovableObject.h"

namespace PromoPlugin {

class PromoAnimatedUI;
class PromoButton;

class MovableIcon : public MovableObject {
public:
    std::vector<engine::Ref<PromoButton>> icons;
    engine::Ref<PromoAnimatedUI> promo_animator;

    void FixIconSize();
    void CacheItems();

public:
    void Awake() override;
    void Start() override;
    void ItemRepositioned(int index) override;
};

} // namespace PromoPlugin
