#pragma once
// A value between minValue and maxValue (whole numbers when asked), set by pressing or dragging along its
// rectangle; the fill rectangle and the handle follow the value. onValueChanged is raised on every change.
#include "engine/core/EnumNames.h"
#include "engine/ui/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterUiTypes();

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    friend void RegisterUiTypes();
    /// The lowest value; setting it clamps the value again.
    float minValue() const { return m_min; }
    void minValue(float v) {
        m_min = v;
        set(m_value, false);
    }
    /// The highest value; setting it clamps the value again.
    float maxValue() const { return m_max; }
    void maxValue(float v) {
        m_max = v;
        set(m_value, false);
    }
    /// Whether the value is rounded to whole numbers.
    bool wholeNumbers() const { return m_whole; }
    void wholeNumbers(bool v) {
        m_whole = v;
        set(m_value, false);
    }
    /// The current value.
    float value() const { return m_value; }
    /// Sets the value (clamped, rounded for whole numbers); raises onValueChanged when it changes.
    void value(float v) { set(v, true); }
    /// Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float v) { set(v, false); }
    /// The value mapped to 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void normalizedValue(float n);
    /// Which way the value grows along the rectangle.
    SliderDirection direction() const { return m_direction; }
    void direction(SliderDirection d) {
        m_direction = d;
        updateVisuals();
    }
    /// The rectangle stretched to the value.
    Ref<RectTransform> fillRect() const { return m_fillRect; }
    void fillRect(Ref<RectTransform> r) {
        m_fillRect = r;
        updateVisuals();
    }
    /// The rectangle placed at the value.
    Ref<RectTransform> handleRect() const { return m_handleRect; }
    void handleRect(Ref<RectTransform> r) {
        m_handleRect = r;
        updateVisuals();
    }
    /// Raised with the new value on every change.
    EventList<float>& onValueChanged() { return m_onValueChanged; }

    /// Jumps to the pressed position when interactable.
    void OnPointerDown(PointerEventData& e) override;
    /// Claims the drag; OnDrag follows it.
    void OnBeginDrag(PointerEventData& e) override;
    /// Follows the pointer.
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override { updateVisuals(); }

private:
    EventList<float> m_onValueChanged;
    void set(float v, bool notify);
    void fromPointer(const PointerEventData& e);
    void updateVisuals();
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_whole = false;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_fillRect, m_handleRect;
};

ENGINE_ENUM_NAMES(SliderDirection, {SliderDirection::LeftToRight, "LeftToRight"},
                  {SliderDirection::RightToLeft, "RightToLeft"},
                  {SliderDirection::BottomToTop, "BottomToTop"},
                  {SliderDirection::TopToBottom, "TopToBottom"});

} // namespace engine
