#pragma once
// The promotion carousel: drives the speed of every movable part below it. The strip drifts forwards; a swipe
// pushes it faster or backwards, and the push decays back towards the drift (its direction kept). Without
// swipes the touch height sets the speed. Receives the pointer events of its own area.
#include "ads/promo/PromoUI.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace engine {
class Component;
class RectTransform;
} // namespace engine

namespace PromoPlugin {

class IMovable;
class PromoButton;

class PromoAnimatedUI : public PromoUI,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    static constexpr float scroll_inertia = 0.3f;
    static constexpr float swipe_threshold = 20;
    static constexpr float max_swipe_forse = 10;
    static constexpr float scroll_acceleration = 15;
    static constexpr float scroll_speed = 25;

    bool use_swipe = true;
    engine::Ref<engine::RectTransform> scroller;
    bool focus = false;
    engine::Vector2 touch_pos;
    float my_time_scale = 1;
    float saved_speed = 0;
    int head = 0;
    int tail = -1;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void ProcessSwipe(engine::Vector2 point);
    /// Picks the entry a made or wrapped icon shows.
    void OnItemRepositioned(PromoButton* item, int total);
    /// Sets the speed factor from a local touch point (the mode without swipes).
    void SetSpeedFromHeight(engine::Vector2 point);

    std::vector<IMovable*> movable_objects() const;

public:
    void Awake() override;
    void Update() override;

private:
    bool LocalPoint(const engine::PointerEventData& e, engine::Vector2& point) const;
    std::vector<engine::Ref<engine::Component>> m_movables;
};

} // namespace PromoPlugin
