#pragma once
// A control that raises onClick when clicked while interactable.
#include "engine/ui/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterUiTypes();

class Button : public Selectable, public IPointerClickHandler {
public:
    friend void RegisterUiTypes();
    /// Raised on each click while interactable.
    EventList<>& onClick() { return m_onClick; }
    /// Raises onClick when active and interactable.
    void OnPointerClick(PointerEventData& e) override;

private:
    EventList<> m_onClick;
};

} // namespace engine
