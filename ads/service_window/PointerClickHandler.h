#pragma once
// The click component of the service window's rows: a pointer click raises `click` (no arguments).
#include "ads/service_window/HiddenInformation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace KWB {

class HiddenInformation::PointerClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using Action = engine::Delegate<void()>;

    /// Adds the callback to `click` and answers this handler.
    PointerClickHandler* OnClick(Action callback) {
        click += std::move(callback);
        return this;
    }
    void OnPointerClick(engine::PointerEventData&) override {
        if (!click.empty()) click.Raise();
    }

    engine::Event<> click;
};

} // namespace KWB
