#pragma once
// The aura button: its press raises OnButtonAuraDown and its release OnButtonAuraUp (bound in the scene).
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class AuraButton : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    inline static engine::Event<> OnButtonAuraDown;
    inline static engine::Event<> OnButtonAuraUp;

    void AuraOnO() {
        if (!OnButtonAuraDown.empty()) OnButtonAuraDown.Raise();
    }
    void AuraOffO() {
        if (!OnButtonAuraUp.empty()) OnButtonAuraUp.Raise();
    }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        OnButtonAuraDown.Clear();
        OnButtonAuraUp.Clear();
    });
};
