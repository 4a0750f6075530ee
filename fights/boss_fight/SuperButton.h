#pragma once
// A super-attack button: its press raises OnButtonSuperDown and its release OnButtonSuperUp (bound in the
// scene to the button's press and release, which reach it only while the button is interactable). Each button
// type `Self` has events of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

template <class Self> class SuperButton : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    inline static engine::Event<> OnButtonSuperDown;
    inline static engine::Event<> OnButtonSuperUp;

    void SuperOn() {
        if (!OnButtonSuperDown.empty()) OnButtonSuperDown.Raise();
    }
    void SuperOff() {
        if (!OnButtonSuperUp.empty()) OnButtonSuperUp.Raise();
    }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        OnButtonSuperDown.Clear();
        OnButtonSuperUp.Clear();
    });
};
