/*
 * Derives a rectangle's size and local position from its parent's rectangle, its anchors, pivot,
 * anchored position and size delta. The setters store their value and then call
 * UpdateLocalPosition, which moves the transform to match; localPositionSet goes the other way and
 * recovers the anchored position from the local one. Sizes are not cached: rect() works them out
 * through the chain of RectTransform parents.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 RectTransform::clampAnchor(Vector2 v, const char* what) const {
    // Non-finite components become 0 before the clamp; NaN compares unequal to anything, so it is
    // reported below too.
    Vector2 c{std::clamp(std::isfinite(v.x) ? v.x : 0.f, 0.f, 1.f),
              std::clamp(std::isfinite(v.y) ? v.y : 0.f, 0.f, 1.f)};
    if (c.x != v.x || c.y != v.y)
        Log::Warning(std::string("RectTransform ") + what + " out of 0..1 on " +
                     (gameObject() ? gameObject()->path() : std::string("?")) + "; clamped");
    return c;
}

void RectTransform::anchorMin(Vector2 v) {
    m_anchorMin = clampAnchor(v, "anchorMin");
    UpdateLocalPosition();
}
void RectTransform::anchorMax(Vector2 v) {
    m_anchorMax = clampAnchor(v, "anchorMax");
    UpdateLocalPosition();
}
void RectTransform::pivot(Vector2 v) {
    m_pivot = v;
    UpdateLocalPosition();
}
void RectTransform::anchoredPosition(Vector2 v) {
    m_anchoredPosition = v;
    UpdateLocalPosition();
}
void RectTransform::sizeDelta(Vector2 v) {
    m_sizeDelta = v;
    UpdateLocalPosition();
}

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// The result is in local space with the pivot at the origin. Parent width 400, anchors 0.25 to
// 0.75 and sizeDelta.x -20 give a width of 200 - 20 = 180, and pivot 0.5 puts x at -90.
Rect RectTransform::rect() const {
    Vector2 size = m_sizeDelta;
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        size.x += pr.width * (m_anchorMax.x - m_anchorMin.x);
        size.y += pr.height * (m_anchorMax.y - m_anchorMin.y);
    }
    if (size.x < 0 || size.y < 0) {
        Log::WarningOnce("ui-negative-size:" + std::to_string(GetInstanceID()),
                         "RectTransform of negative size on " +
                             (gameObject() ? gameObject()->path() : std::string("?")) + "; clamped to 0");
        size.x = std::max(size.x, 0.f);
        size.y = std::max(size.y, 0.f);
    }
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// The point, in the parent's local space, from which anchoredPosition is measured: the pivot's
// fraction of the way between the anchors. With parent x -200, width 400, anchors 0.25 to 0.75 and
// pivot 0, x is -200 + 100 = -100.
Vector2 RectTransform::anchorReference(const RectTransform& parent) const {
    Rect pr = parent.rect();
    return {pr.x + pr.width * (m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x),
            pr.y + pr.height * (m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y)};
}

void RectTransform::UpdateLocalPosition() {
    RectTransform* p = parentRect();
    // Without a RectTransform parent there is nothing to anchor to, and the local position stays
    // as it is.
    if (!p) return;
    Vector2 ref = anchorReference(*p);
    Vector3 lp = localPosition();
    Vector3 want{ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, lp.z};
    if (want.x != lp.x || want.y != lp.y) placeLocal(want);
}

// Inverse of UpdateLocalPosition; without it the next layout setter would move the transform back
// to the old anchored position.
void RectTransform::localPositionSet() {
    RectTransform* p = parentRect();
    if (!p) return;
    Vector2 ref = anchorReference(*p);
    Vector3 lp = localPosition();
    m_anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
}

Vector2 RectTransform::offsetMin() const {
    return {m_anchoredPosition.x - m_sizeDelta.x * m_pivot.x,
            m_anchoredPosition.y - m_sizeDelta.y * m_pivot.y};
}
Vector2 RectTransform::offsetMax() const {
    return {m_anchoredPosition.x + m_sizeDelta.x * (1 - m_pivot.x),
            m_anchoredPosition.y + m_sizeDelta.y * (1 - m_pivot.y)};
}
// Moves the lower-left corner and keeps the upper-right one fixed. Size 100, pivot 0.5 and
// position 0 start at -50; setting -30 gives d = 20, size 80 and position 10, so the far edge
// stays at 50.
void RectTransform::offsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    m_sizeDelta -= d;
    m_anchoredPosition += Vector2{d.x * (1 - m_pivot.x), d.y * (1 - m_pivot.y)};
    UpdateLocalPosition();
}
// The mirror case: growth d shifts the pivot by d * pivot, which leaves offsetMin unchanged.
void RectTransform::offsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    m_sizeDelta += d;
    m_anchoredPosition += Vector2{d.x * m_pivot.x, d.y * m_pivot.y};
    UpdateLocalPosition();
}

// Solves rect()'s size formula for sizeDelta: 180 wanted in a parent of 400 with anchors 0.5 apart
// stores -20. Axis 0 is the width; other values mean the height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (RectTransform* p = parentRect()) parentSize = axis == 0 ? p->rect().width : p->rect().height;
    if (axis == 0)
        m_sizeDelta.x = size - parentSize * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = size - parentSize * (m_anchorMax.y - m_anchorMin.y);
    UpdateLocalPosition();
}

// Corner order is lower left, upper left, upper right, lower right; GetWorldCorners keeps it.
void RectTransform::GetLocalCorners(std::array<Vector3, 4>& c) const {
    Rect r = rect();
    c[0] = {r.x, r.y, 0};
    c[1] = {r.x, r.yMax(), 0};
    c[2] = {r.xMax(), r.yMax(), 0};
    c[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& c) const {
    GetLocalCorners(c);
    for (auto& v : c)
        v = TransformPoint(v);
}

void RectTransform::OnEngineActivated() {
    UiSystem::StructureChanged();
}

void RectTransform::OnEngineDeactivated() {
    UiSystem::StructureChanged();
}

} // namespace engine
