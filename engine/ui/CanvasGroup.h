#pragma once
// Alpha, interactability and raycast blocking for a whole subtree of UI objects. Groups multiply down the
// tree unless one ignores its parent groups.
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    /// Opacity applied to every graphic below, 0..1.
    float alpha() const { return m_alpha; }
    /// Sets the alpha (clamped to 0..1).
    void alpha(float a);
    /// Whether the selectables below accept input.
    bool interactable() const { return m_interactable; }
    void interactable(bool v) { m_interactable = v; }
    /// Whether the graphics below can be hit by the pointer.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void blocksRaycasts(bool v) { m_blocksRaycasts = v; }
    /// Whether groups above are ignored.
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void ignoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    /// Whether every enabled group over `g` (itself included) allows interaction.
    static bool AllowsInteraction(const GameObject* g);
    /// Whether every enabled group over `g` lets raycasts reach it.
    static bool AllowsRaycasts(const GameObject* g);

protected:
    /// Marks the canvases' lists out of date (see UiSystem).
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
