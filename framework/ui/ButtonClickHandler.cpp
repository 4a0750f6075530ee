/*
 * Looks up the widget's parts once in Awake and routes clicks to the derived class's
 * OnButtonClick, so `button()` and `rectTransform()` have nothing to give before Awake has run. An
 * object without a button skips the listener but still gets the animator and pivot steps.
 */
#include "framework/ui/ButtonClickHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/ui/RectTransformUtils.h"

namespace KWB {

void ButtonClickHandler::Awake() {
    m_rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    m_button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (m_button)
        m_button->onClick().AddListener(engine::Delegate<void()>(this, &ButtonClickHandler::OnButtonClick));
    if (auto* animator = GetComponent<engine::Animator>())
        animator->updateMode(engine::AnimatorUpdateMode::UnscaledTime);
    if (center_pivot) RectTransformUtils::CenterPivot(m_rect.get());
}

} // namespace KWB
