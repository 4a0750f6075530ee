/*
 * Keeps a scene object registered as an ordered view and uses `ignoreNext` to tell the stack's own
 * switches from outside ones.
 */
#include "framework/ui/OrderedGameObject.h"

#include "engine/core/GameObject.h"
#include "framework/core/OrderedViewsManager.h"

namespace KWB {

void OrderedGameObject::OnEnable() {
    if (!ignoreNext) OrderedViewsManager::AddView(this, order);
    ignoreNext = false;
}

void OrderedGameObject::OnDisable() {
    if (!ignoreNext) OrderedViewsManager::RemoveView(this);
    ignoreNext = false;
}

void OrderedGameObject::OnDestroy() {
    // Removal ignores the flag, because a view hidden by the stack is still registered.
    OrderedViewsManager::RemoveView(this);
}

void OrderedGameObject::OnVisibilityChanged(bool visible) {
    // Set before SetActive, whose enable or disable callback reads and clears it.
    ignoreNext = true;
    gameObject()->SetActive(visible);
    if (visible)
        OnShown.Invoke();
    else
        OnHide.Invoke();
}

} // namespace KWB
