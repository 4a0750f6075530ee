#pragma once
// The cloud monster's small storm cloud. For now it holds its static event.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class C_SmallCloud : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// The child tapped the cloud away.
    inline static engine::Event<> ShotInCloud;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInCloud.Clear(); });
};
