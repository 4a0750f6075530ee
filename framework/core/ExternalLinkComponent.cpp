#include "framework/core/ExternalLinkComponent.h"

#include "framework/ui/ExternalLinksManager.h"

namespace KWB {

void ExternalLinkComponent::OnEnable() {
    CreateLink();
}
void ExternalLinkComponent::OnDisable() {
    DestroyLink();
}
void ExternalLinkComponent::CreateLink() {
    ExternalLinksManager::AddLink(this);
}
void ExternalLinkComponent::DestroyLink() {
    ExternalLinksManager::DeleteLink(this);
}

void ExternalLinkComponent::Show(bool param) {
    if (param)
        OnExternalLinkShow.Invoke();
    else
        OnExternalLinkHide.Invoke();
}

} // namespace KWB
