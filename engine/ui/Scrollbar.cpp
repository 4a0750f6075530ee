/*
 * Turns pointer presses and drags into a clamped value and positions the handle by moving its
 * anchors. Pointer input goes through fromPointer to value and then set, which stores, redraws and
 * notifies in that order.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Scrollbar::size(float s) {
    m_size = Mathf::Clamp01(std::isfinite(s) ? s : 0.f);
    updateVisuals();
}

void Scrollbar::set(float v, bool notify) {
    v = Mathf::Clamp01(std::isfinite(v) ? v : 0.f);
    if (v == m_value) return;
    m_value = v;
    updateVisuals();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Scrollbar::updateVisuals() {
    RectTransform* h = m_handleRect.get();
    if (!h) return;
    // The handle travels only the part of the bar it does not cover: value 0.5 with size 0.2 gives
    // anchors 0.4 to 0.6.
    float start = m_value * (1 - m_size);
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    (m_axis ? mn.y : mn.x) = start;
    (m_axis ? mx.y : mx.x) = start + m_size;
    h->anchorMin(mn);
    h->anchorMax(mx);
}

void Scrollbar::fromPointer(const PointerEventData& e) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !IsInteractable()) return;
    Canvas* c = GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position,
                                                                  c ? c->eventCamera() : nullptr, local))
        return;
    Rect r = rt->rect();
    float len = (m_axis ? r.height : r.width) * (1 - m_size);
    // Half the handle is subtracted so that it centres on the pointer: on a bar 200 long with size
    // 0.2, a press at 100 gives 80 / 160 = 0.5.
    float pos = (m_axis ? local.y - r.y : local.x - r.x) - (m_axis ? r.height : r.width) * m_size / 2;
    value(len > 0 ? pos / len : 0);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    fromPointer(e);
}
void Scrollbar::OnBeginDrag(PointerEventData&) {}
void Scrollbar::OnDrag(PointerEventData& e) {
    fromPointer(e);
}

} // namespace engine
