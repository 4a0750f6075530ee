#pragma once
// The stack of overlays by a numeric order: only the views of the highest order may be visible, and none
// while a full-screen ad covers the screen. A circular doubly linked list whose orders never decrease from
// `first` to `last`. Views may add or remove views while they are told; the walk then starts again from the
// top, and removed nodes are freed only once no walk holds them.
#include "engine/core/Ref.h"
#include "framework/core/IOrderedView.h"

#include <memory>

namespace KWB {

class OrderedViewsManager {
public:
    struct ViewNode {
        int order = 0;
        IOrderedView* value = nullptr;
        ViewNode* prev = nullptr;
        ViewNode* next = nullptr;
        /// Null when the list is empty or this is `first`, else `prev`.
        ViewNode* Previous() const;

        std::shared_ptr<IOrderedView> keep;       ///< owned views (wrappers)
        std::shared_ptr<engine::LifeToken> token; ///< the view's engine object, when it is one
        bool live() const { return !token || token->alive; }
    };

    /// Adds (or moves) a view: 0 asks for one above the current top, -1 for order 1, other values as given.
    /// @warning A view that is not an engine object must be removed before it is destroyed.
    static void AddView(IOrderedView* view, int order);
    /// The same for a view the stack keeps alive until it is removed.
    static void AddView(std::shared_ptr<IOrderedView> view, int order);
    /// Removes the first node (from the top) holding an equal view.
    static void RemoveView(const IOrderedView* view);
    static void SetVisibility(bool visible);
    static void Refresh(bool simple);
    static bool global_visible();
    static ViewNode* first();
    static ViewNode* last();
    /// Number of views on the stack.
    static int count();
};

} // namespace KWB
