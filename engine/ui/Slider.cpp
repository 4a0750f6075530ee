/*
 * Maps pointer positions to a value between two limits and moves the fill and handle anchors to
 * show it. A pointer position becomes a 0..1 fraction, then a value, and set stores it, redraws
 * and notifies. The visuals and fromPointer must mirror reversed directions in the same way, or
 * the handle would leave the pointer.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Slider::normalizedValue() const {
    return m_max == m_min ? 0.f : Mathf::InverseLerp(m_min, m_max, m_value);
}

void Slider::normalizedValue(float n) {
    // Limits may run downwards: from 10 to 0, a fraction of 0.25 gives 7.5.
    value(Mathf::LerpUnclamped(m_min, m_max, Mathf::Clamp01(n)));
}

void Slider::set(float v, bool notify) {
    // The limits are ordered first because minValue may be above maxValue.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (m_whole) v = std::round(v);
    if (v == m_value) {
        // An unchanged value can still need redrawing: value 5 moves from 0.5 to 0.25 of the way
        // when the maximum goes from 10 to 20.
        updateVisuals();
        return;
    }
    m_value = v;
    updateVisuals();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    bool vertical =
        m_direction == SliderDirection::BottomToTop || m_direction == SliderDirection::TopToBottom;
    bool reversed =
        m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    int ax = vertical ? 1 : 0;
    if (RectTransform* f = m_fillRect.get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        float* pmn = ax ? &mn.y : &mn.x;
        float* pmx = ax ? &mx.y : &mx.x;
        // Reversed fills grow from the far edge: a fraction of 0.3 spans anchors 0.7 to 1, with
        // the handle at 0.7.
        if (reversed) {
            *pmn = 1 - n;
            *pmx = 1;
        } else {
            *pmn = 0;
            *pmx = n;
        }
        f->anchorMin(mn);
        f->anchorMax(mx);
    }
    if (RectTransform* h = m_handleRect.get()) {
        Vector2 mn = h->anchorMin(), mx = h->anchorMax();
        float at = reversed ? 1 - n : n;
        (ax ? mn.y : mn.x) = at;
        (ax ? mx.y : mx.x) = at;
        h->anchorMin(mn);
        h->anchorMax(mx);
    }
}

void Slider::fromPointer(const PointerEventData& e) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Canvas* c = GetComponentInParent<Canvas>();
    Camera* cam = c ? c->eventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, cam, local)) return;
    Rect r = rt->rect();
    bool vertical =
        m_direction == SliderDirection::BottomToTop || m_direction == SliderDirection::TopToBottom;
    bool reversed =
        m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    // At 150 along a width of 200 the fraction is 0.75, or 0.25 when reversed; the setter clamps
    // positions outside the rectangle.
    normalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) fromPointer(e);
}
void Slider::OnBeginDrag(PointerEventData&) {}
void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) fromPointer(e);
}

} // namespace engine
