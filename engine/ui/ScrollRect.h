#pragma once
// Scrolls its content inside its viewport by dragging, with inertia after release. Normalised positions run
// 0..1 along each axis (0: the content's left / bottom edge at the viewport's); clamped movement keeps the
// content covering the viewport. Scroll bars follow the position and move it.
#include "engine/core/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void RegisterUiTypes();

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    friend void RegisterUiTypes();
    /// Applies inertia and the elastic pull, then syncs the bars.
    void LateUpdate() override;
    /// The rectangle that moves.
    Ref<RectTransform> content() const { return m_content; }
    void content(Ref<RectTransform> c) { m_content = c; }
    /// The viewport (its own rectangle when unset).
    Ref<RectTransform> viewport() const { return m_viewport; }
    void viewport(Ref<RectTransform> v) { m_viewport = v; }
    /// Whether it scrolls sideways.
    bool horizontal() const { return m_horizontal; }
    void horizontal(bool v) { m_horizontal = v; }
    /// Whether it scrolls up and down.
    bool vertical() const { return m_vertical; }
    void vertical(bool v) { m_vertical = v; }
    /// How the content behaves at its edges.
    MovementType movementType() const { return m_movement; }
    void movementType(MovementType m) { m_movement = m; }
    /// Whether the content keeps moving after a release.
    bool inertia() const { return m_inertia; }
    void inertia(bool v) { m_inertia = v; }
    /// Share of the speed kept after one second of inertia.
    float decelerationRate() const { return m_deceleration; }
    void decelerationRate(float d) { m_deceleration = d; }
    /// Current speed of the content (canvas units per second).
    Vector2 velocity() const { return m_velocity; }
    void velocity(Vector2 v) { m_velocity = v; }
    /// The bar that follows the horizontal position.
    Ref<Scrollbar> horizontalScrollbar() const { return m_hBar; }
    void horizontalScrollbar(Ref<Scrollbar> s) { m_hBar = s; }
    /// The bar that follows the vertical position.
    Ref<Scrollbar> verticalScrollbar() const { return m_vBar; }
    void verticalScrollbar(Ref<Scrollbar> s) { m_vBar = s; }
    /// Raised with the normalised position when it changes.
    EventList<Vector2>& onValueChanged() { return m_onValueChanged; }

    /// Horizontal position 0..1 (0: content's left edge at the viewport's).
    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float v) { setNormalized(0, v); }
    /// Vertical position 0..1 (0: content's bottom edge at the viewport's).
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float v) { setNormalized(1, v); }
    /// Both normalised positions.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void normalizedPosition(Vector2 v) {
        setNormalized(0, v.x);
        setNormalized(1, v.y);
    }
    /// Stops the inertial movement.
    void StopMovement() { m_velocity = {}; }

    /// Starts dragging the content.
    void OnBeginDrag(PointerEventData& e) override;
    /// Moves the content with the pointer.
    void OnDrag(PointerEventData& e) override;
    /// Releases the content (inertia takes over).
    void OnEndDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventList<Vector2> m_onValueChanged;
    RectTransform* viewRect() const;
    /// Content and view bounds in the viewport's local space.
    bool bounds(Rect& content, Rect& view) const;
    void setNormalized(int axis, float v);
    void moveContent(Vector2 delta);
    void clampContent();
    void syncBars();
    bool pointerLocal(const PointerEventData& e, Vector2& local) const;

    Ref<RectTransform> m_content, m_viewport;
    bool m_horizontal = true, m_vertical = true;
    MovementType m_movement = MovementType::Elastic;
    bool m_inertia = true;
    float m_deceleration = 0.135f;
    Vector2 m_velocity;
    Ref<Scrollbar> m_hBar, m_vBar;
    bool m_dragging = false;
    Vector2 m_dragStartPointer, m_dragStartContent;
    Vector2 m_prevContent;
    Vector2 m_lastNormalized{-1, -1};
    Delegate<void(float)> m_hListener, m_vListener;
};

ENGINE_ENUM_NAMES(MovementType, {MovementType::Unrestricted, "Unrestricted"},
                  {MovementType::Elastic, "Elastic"}, {MovementType::Clamped, "Clamped"});

} // namespace engine
