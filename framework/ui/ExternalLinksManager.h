#pragma once
// Puts the views that lead out of the application on the ordered views: static ones at the bottom (order
// -1000), the others above the current top, each told its visibility through IExternalLinkView::Show.
#include "framework/core/IExternalLinkView.h"
#include "framework/core/IOrderedView.h"

#include <cstddef>

namespace KWB {

class ExternalLinksManager {
public:
    /// Wraps a link view for the ordered views; two wrappers of the same view are equal.
    class ExternalLinkOrderedView : public IOrderedView {
    public:
        explicit ExternalLinkOrderedView(IExternalLinkView* v) : view(v) {}
        void OnVisibilityChanged(bool visible) override;
        bool Equals(const IOrderedView& other) const override;
        const engine::Object* lifeOwner() const override;
        std::size_t GetHashCode() const;

        IExternalLinkView* view = nullptr;
    };

    static void AddLink(IExternalLinkView* externalLink);
    static void DeleteLink(IExternalLinkView* externalLink);
};

} // namespace KWB
