#include "ads/promo/PromoAnimatedUI.h"

#include "ads/promo/IMovable.h"
#include "ads/promo/PromoButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace PromoPlugin {

namespace {
float Sign(float v) {
    return v < 0 ? -1.f : 1.f;
}
} // namespace

void PromoAnimatedUI::Awake() {
    PromoUI::Awake();
    if (!m_allowed) return;
    for (auto* c : GetComponentsInChildren<engine::Component>(true))
        if (dynamic_cast<IMovable*>(c)) m_movables.emplace_back(c);
    if (auto* canvas = GetComponentInParent<engine::Canvas>()) canvas->pixelPerfect(false);
}

std::vector<IMovable*> PromoAnimatedUI::movable_objects() const {
    std::vector<IMovable*> out;
    for (const auto& c : m_movables)
        if (c.alive()) out.push_back(dynamic_cast<IMovable*>(c.get()));
    return out;
}

void PromoAnimatedUI::Update() {
    const float dt = engine::Time::deltaTime();
    if (!focus && my_time_scale != 1) {
        const float target = Sign(my_time_scale);
        my_time_scale += (target - my_time_scale) * std::clamp(dt * scroll_inertia, 0.f, 1.f);
        if (std::fabs(my_time_scale) < 1.01f) my_time_scale = target;
    }
    const float speed = my_time_scale * scroll_speed * dt;
    if (speed == saved_speed) return;
    saved_speed = speed;
    for (IMovable* m : movable_objects())
        m->SetSpeed(speed);
}

bool PromoAnimatedUI::LocalPoint(const engine::PointerEventData& e, engine::Vector2& point) const {
    if (!scroller) return false;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(scroller.get(), e.position,
                                                                            engine::Camera::main(), point);
}

void PromoAnimatedUI::SetSpeedFromHeight(engine::Vector2 point) {
    if (!scroller) return;
    const engine::Rect r = scroller->rect();
    const float top = r.y + r.height;
    if (top == 0) return; // no height to measure against: the speed stays
    const float y = std::clamp(point.y, std::min(r.y, top), std::max(r.y, top));
    my_time_scale = y / top * -scroll_acceleration;
}

void PromoAnimatedUI::OnPointerDown(engine::PointerEventData& e) {
    focus = true;
    engine::Vector2 point;
    if (!LocalPoint(e, point)) return;
    if (use_swipe)
        touch_pos = point;
    else
        SetSpeedFromHeight(point);
}

void PromoAnimatedUI::OnDrag(engine::PointerEventData& e) {
    if (!focus) return;
    engine::Vector2 point;
    if (!LocalPoint(e, point)) return;
    if (use_swipe)
        ProcessSwipe(point);
    else
        SetSpeedFromHeight(point);
}

void PromoAnimatedUI::OnPointerUp(engine::PointerEventData& e) {
    if (!focus) return;
    engine::Vector2 point;
    if (LocalPoint(e, point)) ProcessSwipe(point);
    focus = false;
}

void PromoAnimatedUI::ProcessSwipe(engine::Vector2 point) {
    const float distance = (point - touch_pos).magnitude();
    if (!(distance > swipe_threshold)) return;
    focus = false;
    const float push = std::clamp(distance / swipe_threshold * 1.5f, 0.f, scroll_acceleration);
    const float direction = point.y - touch_pos.y > 0 ? 1.f : (point.y - touch_pos.y < 0 ? -1.f : 0.f);
    my_time_scale = std::clamp(push * direction + my_time_scale, -max_swipe_forse, max_swipe_forse);
}

void PromoAnimatedUI::OnItemRepositioned(PromoButton* item, int total) {
    if (!item || items.empty()) return;
    const int count = static_cast<int>(items.size());
    int index = 0;
    if (item->item_index < 0) {
        tail = ((tail + 1) % count + count) % count;
        index = tail;
    } else {
        const int s = saved_speed < 0 ? -1 : 1;
        if (head != tail || (s < 0 && total >= 2 && count >= 2)) head = ((head + s) % count + count) % count;
        if (tail != head || (s > 0 && total >= 2 && count >= 2)) tail = ((tail + s) % count + count) % count;
        index = s > 0 ? tail : head;
    }
    if (items[static_cast<std::size_t>(index)]) item->Init(*items[static_cast<std::size_t>(index)], index);
}

} // namespace PromoPlugin
