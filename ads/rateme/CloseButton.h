#pragma once
// The rate-me dialog's close button: a click raises OnClose, or leads to the settings' first scene when
// nobody listens.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace RateMePlugin {

class CloseButton : public engine::Behaviour {
public:
    static engine::Event<>& OnClose();
    void OnClick();

public:
    void Awake() override;
};

} // namespace RateMePlugin
