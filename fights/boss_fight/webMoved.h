#pragma once
// The moving part of the spider monster's web. For now it holds its static event.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class webMoved : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// The web reached the hero.
    inline static engine::Event<> ShotInPlayer;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInPlayer.Clear(); });
};
