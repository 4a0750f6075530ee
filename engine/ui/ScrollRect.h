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
    void LateUpdate() override;
    Ref<RectTransform> content() const { return m_content; }
    void content(Ref<RectTransform> c) { m_content = c; }
    /// The viewport (its own rectangle when unset).
    Ref<RectTransform> viewport() const { return m_viewport; }
    void viewport(Ref<RectTransform> v) { m_viewport = v; }
    bool horizontal() const { return m_horizontal; }
    void horizontal(bool v) { m_horizontal = v; }
    bool vertical() const { return m_vertical; }
    void vertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movement; }
    void movementType(MovementType m) { m_movement = m; }
    bool inertia() const { return m_inertia; }
    void inertia(bool v) { m_inertia = v; }
    float decelerationRate() const { return m_deceleration; }
    void decelerationRate(float d) { m_deceleration = d; }
    Vector2 velocity() const { return m_velocity; }
    void velocity(Vector2 v) { m_velocity = v; }
    Ref<Scrollbar> horizontalScrollbar() const { return m_hBar; }
    void horizontalScrollbar(Ref<Scrollbar> s) { m_hBar = s; }
    Ref<Scrollbar> verticalScrollbar() const { return m_vBar; }
    void verticalScrollbar(Ref<Scrollbar> s) { m_vBar = s; }
    EventList<Vector2>& onValueChanged() { return m_onValueChanged; }

    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float v) { setNormalized(0, v); }
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float v) { setNormalized(1, v); }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void normalizedPosition(Vector2 v) {
        setNormalized(0, v.x);
        setNormalized(1, v.y);
    }
    /// Stops the inertial movement.
    void StopMovement() { m_velocity = {}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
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
