#pragma once
// A bar whose handle shows a position (value 0..1) and a visible share (size 0..1); dragging the handle
// along the bar changes the value and raises onValueChanged.
#include "engine/ui/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterUiTypes();

class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    friend void RegisterUiTypes();
    /// Position of the handle, 0..1.
    float value() const { return m_value; }
    void value(float v) { set(v, true); }
    /// Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float v) { set(v, false); }
    /// The handle's share of the bar.
    float size() const { return m_size; }
    /// Sets the handle's share of the bar (clamped to 0..1).
    void size(float s);
    /// 0: left to right; 1: bottom to top.
    int axis() const { return m_axis; }
    void axis(int a) { m_axis = a ? 1 : 0; }
    /// The handle's rectangle.
    Ref<RectTransform> handleRect() const { return m_handleRect; }
    void handleRect(Ref<RectTransform> r) { m_handleRect = r; }
    /// Raised with the new value on every change.
    EventList<float>& onValueChanged() { return m_onValueChanged; }

    /// Moves the handle to the pressed position.
    void OnPointerDown(PointerEventData& e) override;
    /// Claims the drag; OnDrag follows it.
    void OnBeginDrag(PointerEventData& e) override;
    /// Moves the handle with the pointer.
    void OnDrag(PointerEventData& e) override;

private:
    EventList<float> m_onValueChanged;
    void set(float v, bool notify);
    void updateVisuals();
    void fromPointer(const PointerEventData& e);
    float m_value = 0, m_size = 0.2f;
    int m_axis = 1;
    Ref<RectTransform> m_handleRect;
};

} // namespace engine
