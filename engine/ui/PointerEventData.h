#pragma once
// What the event system knows about the pointer when it sends an event.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

class PointerEventData {
public:
    int pointerId = -1; ///< -1: the mouse; else the finger id
    Vector2 position;   ///< pixels, y up
    Vector2 delta;      ///< since the last frame
    Vector2 pressPosition;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// The object under the pointer, or null.
    GameObject* pointerEnter() const { return m_enter.get(); }
    /// The object that handled the press, or null.
    GameObject* pointerPress() const { return m_press.get(); }
    /// The object first hit by the press, handler or not.
    GameObject* rawPointerPress() const { return m_rawPress.get(); }
    /// The object being dragged, or null.
    GameObject* pointerDrag() const { return m_drag.get(); }
    void pointerEnter(GameObject* g) { m_enter = Ref<GameObject>(g); }
    void pointerPress(GameObject* g) { m_press = Ref<GameObject>(g); }
    void rawPointerPress(GameObject* g) { m_rawPress = Ref<GameObject>(g); }
    void pointerDrag(GameObject* g) { m_drag = Ref<GameObject>(g); }
    /// Whether the pointer moved since the last event.
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    /// Set by a handler to mark the event as handled.
    bool used = false;
    /// Marks the event as handled.
    void Use() { used = true; }

private:
    Ref<GameObject> m_enter, m_press, m_rawPress, m_drag;
};

} // namespace engine
