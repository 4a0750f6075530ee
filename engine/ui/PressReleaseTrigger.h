#pragma once
// Scene-data calls on a press and on its release over the object. When the object carries a Selectable, a
// press or release while it is not interactable sends nothing, so a control's cooldown also gates them.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventList.h"

namespace engine {

void RegisterUiTypes();

class PressReleaseTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    friend void RegisterUiTypes();
    /// Raised when a press begins on the object.
    EventList<>& onPointerDown() { return m_onPointerDown; }
    /// Raised when that press ends.
    EventList<>& onPointerUp() { return m_onPointerUp; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    bool allowed() const;
    EventList<> m_onPointerDown;
    EventList<> m_onPointerUp;
};

} // namespace engine
