/*
 * Answers whether input may reach an object by climbing from it towards the top of the tree and
 * asking the enabled groups on the way; the first refusal ends the climb with false. Activation
 * and deactivation report a structure change to UiSystem.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasGroup::alpha(float a) {
    m_alpha = Mathf::Clamp01(a);
}

namespace {
template <class F> bool walkGroups(const GameObject* g, F test) {
    for (const GameObject* o = g; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr) {
        bool stop = false;
        for (CanvasGroup* cg : o->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!test(cg)) return false;
            // The flag is acted on after the loop, so other groups on the same object are still
            // asked.
            if (cg->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* g) {
    return walkGroups(g, [](CanvasGroup* cg) { return cg->interactable(); });
}
bool CanvasGroup::AllowsRaycasts(const GameObject* g) {
    return walkGroups(g, [](CanvasGroup* cg) { return cg->blocksRaycasts(); });
}

void CanvasGroup::OnEngineActivated() {
    UiSystem::StructureChanged();
}

void CanvasGroup::OnEngineDeactivated() {
    UiSystem::StructureChanged();
}

} // namespace engine
