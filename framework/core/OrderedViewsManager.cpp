/*
 * Adding and removing first drop nodes whose engine object is gone, then relink the ring, and a
 * new top leads to Refresh, which walks from the top down and tells views whether they show. All
 * of it works on one static state without a lock, so calls must not overlap between threads.
 * Telling a view runs foreign code that may call back into the stack; a version counter lets the
 * walk notice this, and a graveyard keeps unlinked nodes readable until the outermost walk ends.
 */
#include "framework/core/OrderedViewsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "framework/core/Utils.h"

#include <string>
#include <vector>

namespace KWB {

// The cast finds the engine object behind a view that derives from both types. Otherwise it gives
// null, the node gets no token, and the view counts as live until it is removed.
const engine::Object* IOrderedView::lifeOwner() const {
    return dynamic_cast<const engine::Object*>(this);
}

namespace {
using Node = OrderedViewsManager::ViewNode;

struct State {
    bool globalVisible = true;
    Node* last = nullptr;
    // Depth of nested Refresh calls; a told view may cause another Refresh inside the running one.
    int walking = 0;
    // Raised by each link and unlink, so a walk can compare it before and after telling a view.
    unsigned version = 0;
    std::vector<std::unique_ptr<Node>> owned;     // every linked node
    std::vector<std::unique_ptr<Node>> graveyard; // unlinked, freed once no walk holds them
};
State s_state;

void FreeAll() {
    s_state.owned.clear();
    s_state.graveyard.clear();
    s_state.last = nullptr;
}
const bool s_reset = engine::StaticReset::Register([] {
    FreeAll();
    s_state = State{};
});

// Moves ownership from `owned` to the graveyard. Outside a walk the graveyard is emptied at once,
// so the caller must not touch the node afterwards.
void Bury(Node* n) {
    for (auto it = s_state.owned.begin(); it != s_state.owned.end(); ++it)
        if (it->get() == n) {
            s_state.graveyard.push_back(std::move(*it));
            s_state.owned.erase(it);
            break;
        }
    if (s_state.walking == 0) s_state.graveyard.clear();
}

void DeleteNode(Node* n, bool refresh);

// Unlinks nodes whose engine object has been destroyed, telling nobody.
void PurgeDead() {
    // Deleting may free the node the walk stands on, so each deletion starts the search again from
    // the top until a whole round finds nothing dead.
    bool again = true;
    while (again && s_state.last) {
        again = false;
        Node* n = s_state.last;
        do {
            if (!n->live()) {
                DeleteNode(n, false);
                again = true;
                break;
            }
            n = n->prev;
        } while (n != s_state.last);
    }
}

// Creates and registers the node only; the caller must set `prev`, `next` and, where needed,
// `last` before anything walks the ring.
Node* Link(IOrderedView* view, std::shared_ptr<IOrderedView> keep, int order) {
    auto node = std::make_unique<Node>();
    node->order = order;
    node->value = view;
    node->keep = std::move(keep);
    // The token is shared with the engine object, so live() can be asked after the object is gone
    // without touching the view pointer.
    if (const engine::Object* o = view->lifeOwner()) node->token = o->lifeToken();
    Node* raw = node.get();
    s_state.owned.push_back(std::move(node));
    ++s_state.version;
    return raw;
}

// Takes the node out of the ring without telling its view. With `refresh`, the remaining views are
// told only if the top node went, since removing a lower one leaves the highest order as it was.
void DeleteNode(Node* n, bool refresh) {
    ++s_state.version;
    // A node that is its own neighbour is the only one, so the ring becomes empty and there is
    // nobody to refresh.
    if (n->next == n) {
        s_state.last = nullptr;
        Bury(n);
        return;
    }
    n->prev->next = n->next;
    n->next->prev = n->prev;
    const bool wasLast = n == s_state.last;
    if (wasLast) s_state.last = n->prev;
    Bury(n);
    if (wasLast && refresh) OrderedViewsManager::Refresh(true);
}

// Tells a node; a throwing view is logged and deleted with refresh. False when it threw.
bool Tell(Node* n, bool visible) {
    try {
        n->value->OnVisibilityChanged(visible);
        return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "Ordered View");
    } catch (...) {
        Utils::LogException(std::current_exception(), "Ordered View");
    }
    DeleteNode(n, true);
    return false;
}

void Add(IOrderedView* view, std::shared_ptr<IOrderedView> keep, int order) {
    if (!view) {
        engine::Log::Error("Ordered Views: You trying add is NULL");
        return;
    }
    PurgeDead();
    if (!s_state.last) {
        Node* n = Link(view, std::move(keep), order == 0 ? 1 : order);
        n->prev = n->next = n;
        s_state.last = n;
        OrderedViewsManager::Refresh(false);
        return;
    }
    // With a top order of 5, a request of 0 becomes 6, -1 becomes 1, and 3 stays 3.
    const int effective = order == -1 ? 1 : order == 0 ? s_state.last->order + 1 : order;
    Node* first = s_state.last->next;
    Node* insertAfter = nullptr;
    for (Node* n = s_state.last;; n = n->prev) {
        if (view->Equals(*n->value)) {
            // An equal view already at the wanted order stays where it is. For a request of 0 the
            // top order is enough: with top 5, a view at 5 stays, while one at 3 is deleted and
            // added again at 6.
            if (n->order == effective || (order == 0 && n->order == effective - 1)) return;
            DeleteNode(n, true);
            // The deletion may have told views that changed the list, so `first` and `insertAfter`
            // can be stale and the whole search is done again.
            Add(view, std::move(keep), order);
            return;
        }
        // The first match from the top is kept, so a new view goes above those of equal order: 3
        // added to 1, 3, 3, 5 lands between the second 3 and the 5. The walk still goes on,
        // because an equal view may sit lower down.
        if (!insertAfter && n->order <= effective) insertAfter = n;
        if (n == first) break;
    }
    Node* node = Link(view, std::move(keep), effective);
    if (insertAfter) {
        node->prev = insertAfter;
        node->next = insertAfter->next;
        insertAfter->next->prev = node;
        insertAfter->next = node;
        if (insertAfter == s_state.last) s_state.last = node;
    } else { // below `first`: between `last` and `first`
        node->prev = s_state.last;
        node->next = first;
        s_state.last->next = node;
        first->prev = node;
    }
    if (node == s_state.last) {
        OrderedViewsManager::Refresh(true);
    } else {
        engine::Log::Info("Ordered Views: You added new View with low order and call hide. Your order: " +
                          std::to_string(node->order) +
                          " < top order: " + std::to_string(s_state.last->order));
        // The highest order has not changed, so the new view is the only one that needs telling.
        Tell(node, false);
    }
}
} // namespace

Node* OrderedViewsManager::ViewNode::Previous() const {
    if (!s_state.last || this == s_state.last->next) return nullptr;
    return prev;
}

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
    Add(view, nullptr, order);
}

void OrderedViewsManager::AddView(std::shared_ptr<IOrderedView> view, int order) {
    // The raw pointer is read before the move, since the evaluation order of call arguments would
    // otherwise allow reading an emptied pointer.
    IOrderedView* raw = view.get();
    Add(raw, std::move(view), order);
}

void OrderedViewsManager::RemoveView(const IOrderedView* view) {
    if (!view) {
        engine::Log::Error("Ordered Views: You trying remove is NULL view");
        return;
    }
    PurgeDead();
    if (!s_state.last) return;
    Node* first = s_state.last->next;
    for (Node* n = s_state.last;; n = n->prev) {
        if (view->Equals(*n->value)) {
            DeleteNode(n, true);
            return;
        }
        if (n == first) break;
    }
}

// A full walk tells every view. A simple one tells the top order and the next lower one, then
// stops: with orders 5, 5, 3, 1 both 5s are shown, 3 is hidden and 1 is not told.
void OrderedViewsManager::Refresh(bool simple) {
    PurgeDead();
    if (!s_state.last) return;
    // While this is above zero, Bury frees nothing, so `n` can still be read after its view
    // removed itself.
    ++s_state.walking;
    // A change of the list while a view is told starts the walk again from the top (bounded, so views that
    // keep re-adding themselves cannot hang the frame).
    for (int pass = 0; pass < 64 && s_state.last; ++pass) {
        bool restart = false;
        // Read again on each pass, because the change that caused the restart may have brought a
        // new top.
        const int top = s_state.last->order;
        bool remembered = false;
        int rememberedOrder = 0;
        Node* n = s_state.last;
        for (;;) {
            if (!n->live()) {
                DeleteNode(n, false);
                restart = true;
                break;
            }
            const bool visible = s_state.globalVisible && n->order == top;
            if (simple && s_state.globalVisible && !visible) {
                if (!remembered) {
                    remembered = true;
                    rememberedOrder = n->order;
                } else if (rememberedOrder != 0 && n->order != rememberedOrder) {
                    break;
                }
            }
            const Node* first = s_state.last->next;
            const bool wasFirst = n == first;
            const unsigned before = s_state.version;
            if (!Tell(n, visible)) break;
            // The view changed the list while it was told, so the neighbours and `top` may no
            // longer fit. An emptied list needs no further pass.
            if (s_state.version != before) {
                restart = s_state.last != nullptr;
                break;
            }
            if (wasFirst) break;
            n = n->prev;
        }
        if (!restart) break;
        if (pass == 63)
            engine::Log::Warning("Ordered Views: the views kept changing while they were refreshed");
    }
    // Only the outermost walk frees the buried nodes; an inner one would pull them from under the
    // outer.
    if (--s_state.walking == 0) s_state.graveyard.clear();
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (visible == s_state.globalVisible) return;
    s_state.globalVisible = visible;
    Refresh(false);
}

bool OrderedViewsManager::global_visible() {
    return s_state.globalVisible;
}
Node* OrderedViewsManager::first() {
    return s_state.last ? s_state.last->next : nullptr;
}
Node* OrderedViewsManager::last() {
    return s_state.last;
}

int OrderedViewsManager::count() {
    // A view whose engine object has died is counted until the next add, remove or refresh purges
    // it.
    return static_cast<int>(s_state.owned.size());
}

} // namespace KWB
