/*
 * Connects a toggle widget to its derived class at creation, so that a change of state arrives in
 * OnValueChanged.
 */
#include "framework/ui/ToggleButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/ui/RectTransformUtils.h"

namespace KWB {

void ToggleButton::Awake() {
    m_rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    m_toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    // Without a toggle on the object nothing is listened to, and SetToggle does nothing.
    if (m_toggle)
        m_toggle->onValueChanged().AddListener(
            engine::Delegate<void(bool)>(this, &ToggleButton::OnValueChanged));
    if (auto* animator = GetComponent<engine::Animator>())
        animator->updateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // `m_rect` is null here when the object's transform is not a RectTransform.
    if (center_pivot) RectTransformUtils::CenterPivot(m_rect.get());
}

void ToggleButton::SetToggle(bool param) {
    if (m_toggle) m_toggle->isOn(param);
}

} // namespace KWB
