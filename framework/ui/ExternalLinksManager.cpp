/*
 * Adapts link views to the ordered views by wrapping each one; the wrapper passes visibility on
 * and is identified by the view it holds. The raw pointer is not owned, so a wrapper does not keep
 * its view alive.
 */
#include "framework/ui/ExternalLinksManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/core/OrderedViewsManager.h"

#include <functional>
#include <memory>

namespace KWB {

void ExternalLinksManager::ExternalLinkOrderedView::OnVisibilityChanged(bool visible) {
    if (view) view->Show(visible);
}

// Comparing the wrapped pointers lets DeleteLink find an entry with a fresh wrapper instead of the
// one AddLink made.
bool ExternalLinksManager::ExternalLinkOrderedView::Equals(const IOrderedView& other) const {
    auto* o = dynamic_cast<const ExternalLinkOrderedView*>(&other);
    return o && o->view == view;
}

// The link interface need not be an engine object; the cast gives null for a view that is not one.
const engine::Object* ExternalLinksManager::ExternalLinkOrderedView::lifeOwner() const {
    return dynamic_cast<const engine::Object*>(view);
}

std::size_t ExternalLinksManager::ExternalLinkOrderedView::GetHashCode() const {
    return std::hash<const void*>{}(view);
}

void ExternalLinksManager::AddLink(IExternalLinkView* externalLink) {
    if (!externalLink) {
        engine::Log::Error("ExternalLink Views: You trying add is NULL");
        return;
    }
    // IsStatic is asked once, here, so a later change of its answer does not move the entry.
    OrderedViewsManager::AddView(std::make_shared<ExternalLinkOrderedView>(externalLink),
                                 externalLink->IsStatic() ? -1000 : 0);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* externalLink) {
    if (!externalLink) {
        engine::Log::Error("ExternalLink Views: You trying delete is NULL");
        return;
    }
    // A temporary on the stack is enough, as it serves only for the lookup.
    ExternalLinkOrderedView probe(externalLink);
    OrderedViewsManager::RemoveView(&probe);
}

} // namespace KWB
