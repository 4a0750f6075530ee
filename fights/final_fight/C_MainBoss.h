#pragma once
// The final fight's big monster. For now it holds its static events, raised by its animation events.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class C_MainBoss : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    /// One small monster is to come out.
    inline static engine::Event<> CreateM;
    inline static engine::Event<> CamShake;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        CreateM.Clear();
        CamShake.Clear();
    });
};
