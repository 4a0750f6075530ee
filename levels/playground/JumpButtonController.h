#pragma once
// The city level's jump button: a press (bound in the scene) announces itself; the hero jumps on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class JumpButtonController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    inline static engine::Event<> JumpPressed;

    void Press() { JumpPressed.Raise(); }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { JumpPressed.Clear(); });
};
