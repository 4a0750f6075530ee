#pragma once
// Sends pointer events from one pointer (the first touch, else the mouse) each frame in
// FrameStage::PointerEvents. Objects under the pointer come from the raycasters: canvases' graphics first (by
// canvas order, topmost first), then 2D colliders. Per frame: enter/exit, then down, then drag (begin drag
// once the pointer moved pixelDragThreshold pixels from the press), then on release up, click (only when no
// drag began and the release is over the pressed object), drop (to the object under the pointer, the dragged
// object itself left out) and end drag, in that order. Only the current event system works, and only while
// enabled; a disabled one sends nothing.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class EventSystem : public Behaviour {
public:
    /// The first enabled event system; while none is enabled, the last one that was (so it can be enabled
    /// again); null when there is none.
    static EventSystem* current();
    static void current(EventSystem* e);

    /// Pixels the pointer must move before a drag begins.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void pixelDragThreshold(int px) { m_dragThreshold = px < 0 ? 0 : px; }
    /// Whether key navigation events are sent.
    bool sendNavigationEvents() const { return m_sendNavigation; }
    void sendNavigationEvents(bool v) { m_sendNavigation = v; }

    /// The selected object, or null.
    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    /// Selects `g` (null clears), sending deselect to the old and select to the new selection.
    void SetSelectedGameObject(GameObject* g);
    /// Whether the pointer is over a UI object (a graphic of a canvas). With no id: the mouse or first touch.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The objects under `screen`, UI first.
    void RaycastAll(Vector2 screen, std::vector<RaycastResult>& results) const;
    /// The pointer's state as of the last processed frame.
    const PointerEventData& pointer() const { return m_pointer; }

    /// One frame of processing (the frame callback).
    void Process();
    /// Processing with explicit pointer input (tests, input modules).
    void ProcessPointer(Vector2 position, bool pressed, bool released, int pointerId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void handleEnterExit(GameObject* over);
    void release(GameObject* over, const std::vector<RaycastResult>& hits);

    int m_dragThreshold = 10;
    bool m_sendNavigation = true;
    Ref<GameObject> m_selected;
    PointerEventData m_pointer;
    bool m_hasPosition = false;
    bool m_held = false;
};

} // namespace engine
