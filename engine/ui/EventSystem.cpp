/*
 * Turns the frame's touch or mouse state into handler calls on the objects under the pointer.
 * Process acts for the current system alone and feeds one pointer to ProcessPointer, which
 * raycasts, updates hover, handles a press, advances a drag and then handles the release, so a
 * press and release in one frame both count. m_pointer carries the hovered, pressed and dragged
 * objects from frame to frame, and m_held says whether a press is in progress. The current system
 * comes from a shared list of enabled ones, with a remembered one as fallback.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/detail/ExecuteEvents.h"

#include <algorithm>

namespace engine {

namespace {
ActiveList<EventSystem> s_enabled;
// Lets current() still answer when no system is enabled, for as long as this one is alive.
Ref<EventSystem> s_last;
const bool s_reset = StaticReset::Register([] {
    s_enabled.Clear();
    s_last.reset();
});

bool isAncestorOrSelf(const GameObject* a, const GameObject* g) {
    for (const GameObject* o = g; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        if (o == a) return true;
    return false;
}

std::vector<GameObject*> chain(GameObject* g) {
    std::vector<GameObject*> out;
    for (GameObject* o = g; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        out.push_back(o);
    return out;
}
} // namespace

EventSystem* EventSystem::current() {
    if (EventSystem* e = s_enabled.front()) return e;
    return s_last.get();
}

void EventSystem::current(EventSystem* e) {
    if (!e) return;
    // Removed first so that an enabled system moves to the front rather than staying at its old
    // place; a disabled one becomes just the fallback.
    s_enabled.Remove(e);
    if (e->isActiveAndEnabled()) s_enabled.AddFirst(e);
    s_last = Ref<EventSystem>(e);
}

void EventSystem::OnEnable() {
    (void)s_reset;
    s_enabled.Add(this);
    if (!s_last.alive() || !s_last->isActiveAndEnabled()) s_last = Ref<EventSystem>(current());
}

void EventSystem::OnDisable() {
    s_enabled.Remove(this);
    if (!s_enabled.empty())
        s_last = Ref<EventSystem>(s_enabled.front());
    else if (!s_last.alive())
        s_last = Ref<EventSystem>(this);
    // Hover and press end with the system.
    if (GameObject* e = m_pointer.pointerEnter()) {
        for (GameObject* o : chain(e))
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(m_pointer); });
    }
    // A held press or drag is dropped here without further events, and clearing m_hasPosition
    // makes the first delta after enabling zero.
    m_pointer = PointerEventData();
    m_held = false;
    m_hasPosition = false;
}

void EventSystem::OnDestroy() {
    s_enabled.Remove(this);
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
    if (m_selected.get() == g) return;
    BaseEventData data;
    if (GameObject* old = m_selected.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](auto& h) { h.OnDeselect(data); });
    // Changed between the two calls, so OnDeselect handlers still see the old selection and
    // OnSelect handlers the new one.
    m_selected = Ref<GameObject>(g);
    if (g) ExecuteEvents::Execute<ISelectHandler>(g, [&](auto& h) { h.OnSelect(data); });
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::all())
        if (r->isActiveAndEnabled() && !r->gameObject()->isTemplate()) r->Raycast(screen, results);
    // UI hits go ahead of the rest, highest depth first: UI depth 3, a 2D hit and UI depth 7 come
    // out as 7, 3, 2D. The stable sort keeps the order in which raycasters added their hits for
    // ties.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.ui != b.ui) return a.ui;
        if (a.ui) return a.depth > b.depth;
        return false; // each 2D raycaster sorted its own hits
    });
}

bool EventSystem::IsPointerOverGameObject(int) const {
    if (!isActiveAndEnabled()) return false;
    Vector2 pos;
    if (Input::touchCount() > 0)
        pos = Input::GetTouch(0).position;
    else
        pos = Input::mousePosition();
    std::vector<RaycastResult> hits;
    RaycastAll(pos, hits);
    return !hits.empty() && hits.front().ui;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled() || current() != this) return;
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // -1 stands for the mouse, even when it arrives as a touch; ProcessPointer uses the sign
        // to decide whether hover ends on release.
        ProcessPointer(t.position, pressed, released, t.fromMouse ? -1 : t.fingerId);
        return;
    }
    Vector3 m = Input::mousePosition();
    ProcessPointer({m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), -1);
}

void EventSystem::handleEnterExit(GameObject* over) {
    GameObject* old = m_pointer.pointerEnter();
    if (old == over) return;
    auto oldChain = old ? chain(old) : std::vector<GameObject*>{};
    auto newChain = over ? chain(over) : std::vector<GameObject*>{};
    // Exit the old objects not shared with the new chain, enter the new ones (parents last on entry too).
    for (GameObject* o : oldChain) {
        // The chains are equal from the first shared object upwards, so the loop can stop there.
        // Moving from A to B under one Panel exits A and enters B; Panel hears nothing.
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(m_pointer); });
    }
    m_pointer.pointerEnter(over);
    for (GameObject* o : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](auto& h) { h.OnPointerEnter(m_pointer); });
    }
}

void EventSystem::ProcessPointer(Vector2 position, bool pressed, bool released, int pointerId) {
    PointerEventData& p = m_pointer;
    p.delta = m_hasPosition ? position - p.position : Vector2{};
    p.position = position;
    p.pointerId = pointerId;
    m_hasPosition = true;

    std::vector<RaycastResult> hits;
    RaycastAll(position, hits);
    p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = p.pointerCurrentRaycast.gameObject.get();

    handleEnterExit(over);

    if (pressed) {
        p.eligibleForClick = true;
        p.delta = {};
        p.dragging = false;
        p.used = false;
        p.pressPosition = position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        m_held = true;
        // A press elsewhere drops the selection unless the new object handles it.
        if (m_selected.alive() && (!over || !isAncestorOrSelf(m_selected.get(), over)))
            SetSelectedGameObject(nullptr);
        // Comes after the deselection, so a handler that selects its object here keeps that
        // selection.
        GameObject* pressedGo =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(p); });
        // An object that handles clicks but not presses is still remembered, so release can match
        // it and raise the click.
        if (!pressedGo) pressedGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = static_cast<float>(Time::unscaledTime());
        if (pressedGo && pressedGo == p.pointerPress() && now - p.clickTime < 0.3f)
            ++p.clickCount;
        else
            p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress(pressedGo);
        p.rawPointerPress(over);
        // The drag handler may be a different ancestor from the pressed object, such as a
        // scrolling panel around a button.
        p.pointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    }

    // Drag.
    if (m_held && p.pointerDrag()) {
        if (!p.dragging) {
            float threshold = static_cast<float>(m_dragThreshold);
            // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 >= 100
            // and starts the drag.
            if (!p.useDragThreshold || (position - p.pressPosition).sqrMagnitude() >= threshold * threshold) {
                ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag(),
                                                          [&](auto& h) { h.OnBeginDrag(p); });
                p.dragging = true;
                p.eligibleForClick = false; // no click once a drag has begun
                // When another object takes over the drag, the pressed one gets its OnPointerUp
                // now and is forgotten, so release does not send it a second.
                if (p.pointerPress() && p.pointerPress() != p.pointerDrag()) {
                    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress(),
                                                              [&](auto& h) { h.OnPointerUp(p); });
                    p.pointerPress(nullptr);
                    p.rawPointerPress(nullptr);
                }
            }
        }
        // pointerDrag is read again because OnBeginDrag may have changed it. The press frame
        // counts even though its delta was zeroed.
        if (p.dragging && p.pointerDrag() && (p.IsPointerMoving() || pressed))
            ExecuteEvents::Execute<IDragHandler>(p.pointerDrag(), [&](auto& h) { h.OnDrag(p); });
    }

    if (released && m_held) release(over, hits);

    // A lifted finger no longer hovers.
    if (released && pointerId >= 0) handleEnterExit(nullptr);
}

void EventSystem::release(GameObject* over, const std::vector<RaycastResult>& hits) {
    PointerEventData& p = m_pointer;
    m_held = false;
    if (GameObject* pressed = p.pointerPress())
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(p); });
    // Looked up from the object under the pointer now, so pressing a button's label and releasing
    // on its icon can still click; releasing on another button does not.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (p.pointerPress() && p.pointerPress() == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](auto& h) { h.OnPointerClick(p); });
    if (p.dragging && p.pointerDrag()) {
        // The drop goes to what lies under the pointer, past the dragged object itself.
        GameObject* dragged = p.pointerDrag();
        GameObject* target = nullptr;
        for (auto& h : hits) {
            GameObject* g = h.gameObject.get();
            if (g && !isAncestorOrSelf(dragged, g)) {
                target = g;
                break;
            }
        }
        if (target) ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&](auto& h) { h.OnDrop(p); });
        // Read again since OnDrop handlers receive the same event data and may have changed it.
        if (GameObject* d = p.pointerDrag())
            ExecuteEvents::Execute<IEndDragHandler>(d, [&](auto& h) { h.OnEndDrag(p); });
    }
    // Cleared last, because the handlers above can still read these fields through the event data,
    // which is reused for the next press.
    p.eligibleForClick = false;
    p.pointerPress(nullptr);
    p.rawPointerPress(nullptr);
    p.pointerDrag(nullptr);
    p.dragging = false;
}

} // namespace engine
