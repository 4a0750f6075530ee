#pragma once
// Binds pointer events of its object to calls in scene data: each entry names an event and holds the calls
// it makes (the entries of one event run in list order). Like every handler, it gets the events of its own
// object, beside the object's other handlers (a scroll view's drag, a button's click).
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventList.h"

#include <vector>

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    BeginDrag,
    EndDrag
};

ENGINE_ENUM_NAMES(EventTriggerType, {EventTriggerType::PointerEnter, "PointerEnter"},
                  {EventTriggerType::PointerExit, "PointerExit"},
                  {EventTriggerType::PointerDown, "PointerDown"}, {EventTriggerType::PointerUp, "PointerUp"},
                  {EventTriggerType::PointerClick, "PointerClick"}, {EventTriggerType::Drag, "Drag"},
                  {EventTriggerType::Drop, "Drop"}, {EventTriggerType::BeginDrag, "BeginDrag"},
                  {EventTriggerType::EndDrag, "EndDrag"});

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        EventList<> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData&) override { Run(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Run(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Run(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Run(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Run(EventTriggerType::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Run(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Run(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { Run(EventTriggerType::EndDrag); }
    void OnDrop(PointerEventData&) override { Run(EventTriggerType::Drop); }

private:
    /// Runs the calls of every entry of `id`.
    void Run(EventTriggerType id) {
        for (auto& e : triggers)
            if (e.eventID == id) e.callback.Invoke();
    }
};

} // namespace engine
