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
    float minValue() const { return m_min; }
    void minValue(float v) {
        m_min = v;
        set(m_value, false);
    }
    float maxValue() const { return m_max; }
    void maxValue(float v) {
        m_max = v;
        set(m_value, false);
    }
    bool wholeNumbers() const { return m_whole; }
    void wholeNumbers(bool v) {
        m_whole = v;
        set(m_value, false);
    }
    float value() const { return m_value; }
    /// Sets the value (clamped, rounded for whole numbers); raises onValueChanged when it changes.
    void value(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void normalizedValue(float n);
    SliderDirection direction() const { return m_direction; }
    void direction(SliderDirection d) {
        m_direction = d;
        updateVisuals();
    }
    Ref<RectTransform> fillRect() const { return m_fillRect; }
    void fillRect(Ref<RectTransform> r) {
        m_fillRect = r;
        updateVisuals();
    }
    Ref<RectTransform> handleRect() const { return m_handleRect; }
    void handleRect(Ref<RectTransform> r) {
        m_handleRect = r;
        updateVisuals();
    }
    EventList<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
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
