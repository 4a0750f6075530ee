#pragma once
// A victory balloon. For now it holds its static event.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

class BalloonCenter : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void(engine::Transform* victim, bool destroyer)>;

    /// A balloon is to pop; `destroyer` is true when it reached the top rather than being popped.
    inline static engine::Event<engine::Transform*, bool> OnPop;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { OnPop.Clear(); });
};
