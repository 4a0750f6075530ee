#pragma once
// A scene element that leads outside the application: while enabled it is on the ordered views (at the
// bottom when static, above the current top otherwise) and runs its scene-set show or hide calls as the
// stack tells it.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventList.h"
#include "framework/core/IExternalLinkView.h"

namespace KWB {

class ExternalLinkComponent : public engine::Behaviour, public IExternalLinkView {
public:
    bool is_static = false;
    engine::EventList<> OnExternalLinkShow;
    engine::EventList<> OnExternalLinkHide;

    void CreateLink();
    void DestroyLink();
    bool IsStatic() const override { return is_static; }
    void Show(bool param) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB
