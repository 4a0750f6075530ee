#pragma once
// A transform laid out inside its parent's rectangle. The anchors (0..1 of the parent's rectangle) give the
// anchor area; `sizeDelta` is the size beyond the anchor area, and `anchoredPosition` places the pivot
// relative to the point of the anchor area at the pivot's ratio. The local x/y position follows from these
// (kept up to date by the setters and by the layout pass before rendering); z is free. Setting the local or
// world position (code, tweens, physics) moves `anchoredPosition` with it, so the next layout keeps the
// move; without a parent RectTransform the anchored position is left alone.
// A RectTransform whose parent is not one has the size `sizeDelta` (canvases set theirs).
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { laidOut(true); }

    Vector2 anchorMin() const { return m_anchorMin; }
    /// Sets the lower anchor (each axis clamped to 0..1, with a log line when out of range).
    void anchorMin(Vector2 v);
    /// Upper anchor in the parent's rectangle (0..1 each axis).
    Vector2 anchorMax() const { return m_anchorMax; }
    void anchorMax(Vector2 v);
    /// The point the rectangle turns and scales around (0..1 of its size).
    Vector2 pivot() const { return m_pivot; }
    void pivot(Vector2 v);
    /// The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void anchoredPosition(Vector2 v);
    /// The size beyond the anchors' span.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void sizeDelta(Vector2 v);
    /// Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    /// Offset of the upper-right corner from its anchor.
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);

    /// The rectangle in local space (its origin at the pivot). Negative sizes are clamped to 0 with a log
    /// line.
    Rect rect() const;
    /// Sets the size along one axis (0: x, 1: y) for the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    /// The corners in local space: lower left, upper left, upper right, lower right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    /// Recomputes the local x/y position from the anchors and the parent's rectangle.
    void UpdateLocalPosition();

    /// The parent as a RectTransform, or null.
    RectTransform* parentRect() const;

protected:
    void localPositionSet() override;
    /// Marks the canvases' lists out of date (see UiSystem).
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    /// The pivot's place in the parent's local space for anchoredPosition zero.
    Vector2 anchorReference(const RectTransform& parent) const;
    Vector2 clampAnchor(Vector2 v, const char* what) const;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
};

} // namespace engine
