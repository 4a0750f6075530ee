/*
 * Scrolls a content rectangle by changing its anchoredPosition. Normalised positions, clamping and
 * bar sizes all start from bounds, which brings the content into the viewport's local space. Drag
 * events place the content; LateUpdate then either samples the drag speed or spends it as inertia
 * and clamps, and afterwards updates the bars and reports changes. Bar listeners are attached in
 * OnEnable and removed in OnDisable.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = m_viewport.get()) return v;
    // Null when the object's own transform is not a RectTransform; bounds then fails and its
    // callers do nothing or return 0.
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::bounds(Rect& content, Rect& view) const {
    RectTransform* c = m_content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return false;
    std::array<Vector3, 4> w;
    c->GetWorldCorners(w);
    // Corners 0 and 2 are opposite, which is enough for an unrotated box; min and abs keep the
    // size positive if scaling flips it.
    Vector3 a = v->InverseTransformPoint(w[0]), b = v->InverseTransformPoint(w[2]);
    content = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    view = v->rect();
    return true;
}

static float normalizedOf(float contentMin, float contentSize, float viewMin, float viewSize) {
    float hidden = contentSize - viewSize;
    if (hidden <= 0) return viewMin > contentMin + 0.001f ? 1.f : 0.f;
    // Content from -150 with size 300 and a view from -50 with size 100 hide 200, giving (-50 +
    // 150) / 200 = 0.5.
    return (viewMin - contentMin) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect c, v;
    if (!bounds(c, v)) return 0;
    return normalizedOf(c.x, c.width, v.x, v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect c, v;
    if (!bounds(c, v)) return 0;
    return normalizedOf(c.y, c.height, v.y, v.height);
}

void ScrollRect::moveContent(Vector2 delta) {
    RectTransform* c = m_content.get();
    if (!c) return;
    // Viewport units to the content's parent units.
    Vector3 vs = viewRect()->lossyScale();
    Vector3 ps = c->parent() ? c->parent()->lossyScale() : Vector3{1, 1, 1};
    // With viewport scale 2 and parent scale 1, a delta of 10 becomes 20. A zero parent scale
    // skips the division and keeps the delta.
    Vector2 d{ps.x != 0 ? delta.x * vs.x / ps.x : delta.x, ps.y != 0 ? delta.y * vs.y / ps.y : delta.y};
    c->anchoredPosition(c->anchoredPosition() + d);
}

void ScrollRect::setNormalized(int axis, float value) {
    Rect c, v;
    if (!bounds(c, v)) return;
    value = std::isfinite(value) ? value : 0.f;
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    float cmin = axis == 0 ? c.x : c.y, vmin = axis == 0 ? v.x : v.y;
    // The inverse of normalizedOf: with view start -50, value 0.5 and 200 hidden, the content must
    // start at -150.
    float want = vmin - value * hidden;
    float d = want - cmin;
    if (std::abs(d) < 1e-5f) return;
    moveContent(axis == 0 ? Vector2{d, 0} : Vector2{0, d});
    syncBars();
}

void ScrollRect::clampContent() {
    if (m_movement == MovementType::Unrestricted) return;
    Rect c, v;
    if (!bounds(c, v)) return;
    Vector2 d;
    // Returns the shift for one axis: content from -40 with size 300 over a view from -50 with
    // size 100 leaves a gap of 10, so the result is -10.
    auto fix = [](float cmin, float csize, float vmin, float vsize) {
        if (csize <= vsize) { // a small content stays inside the view
            if (cmin < vmin) return vmin - cmin;
            if (cmin + csize > vmin + vsize) return vmin + vsize - (cmin + csize);
            return 0.f;
        }
        if (cmin > vmin) return vmin - cmin; // a large content keeps covering it
        if (cmin + csize < vmin + vsize) return vmin + vsize - (cmin + csize);
        return 0.f;
    };
    d.x = fix(c.x, c.width, v.x, v.width);
    d.y = fix(c.y, c.height, v.y, v.height);
    if (d.sqrMagnitude() > 0) {
        moveContent(d);
        // Only the axis that was corrected loses its speed, so sliding along an edge goes on.
        if (d.x != 0) m_velocity.x = 0;
        if (d.y != 0) m_velocity.y = 0;
    }
}

bool ScrollRect::pointerLocal(const PointerEventData& e, Vector2& local) const {
    RectTransform* v = viewRect();
    Canvas* cv = GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.position,
                                                                    cv ? cv->eventCamera() : nullptr, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !m_content.alive()) return;
    m_velocity = {};
    // From the press, so the content stays under the finger.
    PointerEventData start = e;
    start.position = e.pressPosition;
    // If the press cannot be mapped into the viewport, the drag never starts and OnDrag ignores
    // its events.
    m_dragging = pointerLocal(start, m_dragStartPointer);
    m_dragStartContent = m_content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || !m_content.alive()) return;
    Vector2 now;
    if (!pointerLocal(e, now)) return;
    Vector2 d = now - m_dragStartPointer;
    if (!m_horizontal) d.x = 0;
    if (!m_vertical) d.y = 0;
    // Measured from the drag's start, not added per event, so movement cut off by clamping does
    // not build up an offset from the pointer.
    Vector2 target = m_dragStartContent + d;
    m_content->anchoredPosition(target);
    clampContent();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnEnable() {
    // Kept in members because OnDisable must pass the same delegates to RemoveListener.
    m_hListener = Delegate<void(float)>([this](float v) { horizontalNormalizedPosition(v); });
    m_vListener = Delegate<void(float)>([this](float v) { verticalNormalizedPosition(v); });
    if (Scrollbar* h = m_hBar.get()) h->onValueChanged().AddListener(m_hListener);
    if (Scrollbar* v = m_vBar.get()) v->onValueChanged().AddListener(m_vListener);
    if (m_content.alive()) m_prevContent = m_content->anchoredPosition();
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = m_hBar.get()) h->onValueChanged().RemoveListener(m_hListener);
    if (Scrollbar* v = m_vBar.get()) v->onValueChanged().RemoveListener(m_vListener);
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::syncBars() {
    Rect c, v;
    if (!bounds(c, v)) return;
    if (Scrollbar* h = m_hBar.get()) {
        h->size(c.width > 0 ? Mathf::Clamp01(v.width / c.width) : 1.f);
        // Set without notifying, or the bar's listener would move the content again.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* vb = m_vBar.get()) {
        vb->size(c.height > 0 ? Mathf::Clamp01(v.height / c.height) : 1.f);
        vb->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    if (!m_dragging) {
        if (m_inertia && m_velocity.sqrMagnitude() > 1e-4f && dt > 0) {
            // Raising to dt makes the decay independent of frame rate: at 0.135, a speed of 1000
            // falls to 135 after one second, however many frames that took.
            m_velocity *= std::pow(m_deceleration, dt);
            if (std::abs(m_velocity.x) < 1) m_velocity.x = 0;
            if (std::abs(m_velocity.y) < 1) m_velocity.y = 0;
            Vector2 step = m_velocity * dt;
            if (!m_horizontal) step.x = 0;
            if (!m_vertical) step.y = 0;
            c->anchoredPosition(c->anchoredPosition() + step);
        } else if (!m_inertia) {
            m_velocity = {};
        }
        clampContent();
    } else if (dt > 0) {
        Vector2 nowPos = c->anchoredPosition();
        Vector2 v = (nowPos - m_prevContent) / dt;
        // Blends towards the measured speed, by 0.2 for a 0.02 s frame and fully from 0.1 s, so
        // one jerky frame does not decide the release speed.
        m_velocity = Vector2::Lerp(m_velocity, v, std::min(1.f, dt * 10));
    }
    m_prevContent = c->anchoredPosition();
    Vector2 n = normalizedPosition();
    syncBars();
    if (!(n == m_lastNormalized)) {
        bool first = m_lastNormalized.x < -0.5f;
        m_lastNormalized = n;
        if (!first) m_onValueChanged.Invoke(n);
    }
}

} // namespace engine
