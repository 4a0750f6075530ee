#pragma once
// Handler interfaces for pointer and selection events. A component implements the ones it wants; the event
// system calls them on the enabled components of the object it picks.
#include "engine/ui/PointerEventData.h"

namespace engine {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    /// The pointer moved over the object.
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    /// The pointer left the object.
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    /// A press began on the object.
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    /// The press that began on the object ended.
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    /// A press and release on the object without a drag.
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    /// A drag of the object began (past the drag threshold).
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    /// The pointer moved during the drag.
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    /// The drag ended (after OnDrop reached the receiver).
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    /// A drag ended over the object.
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    /// The wheel turned over the object.
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    /// The object became the event system's selection.
    virtual void OnSelect(BaseEventData& e) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    /// The object stopped being the selection.
    virtual void OnDeselect(BaseEventData& e) = 0;
};

} // namespace engine
