#pragma once
// The promotion view: hidden until the promotion module has entries with icons, then an ordered view that
// shows its children while no view of a higher order is shown. Switches itself off unless additional ads are
// allowed.
#include "ads/promo/PromoItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/IOrderedView.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
}

namespace PromoPlugin {

class PromoUI : public engine::Behaviour, public KWB::IOrderedView {
public:
    int viewOrder = -100;
    std::vector<std::shared_ptr<PromoItem>> items;
    engine::Ref<engine::CanvasGroup> canvas_group;
    bool is_active = false;

    void OnVisibilityChanged(bool visible) override;
    const engine::Object* lifeOwner() const override { return this; }
    void Show(bool visible) { OnVisibilityChanged(visible); }
    void ProcessItemsQueue();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Whether additional ads were allowed when the view was made.
    bool m_allowed = false;
};

} // namespace PromoPlugin
