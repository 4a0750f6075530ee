#pragma once
// The point events of the city hazards, which the in-level display counts. Each hazard class starts here with
// its event alone; its behaviour joins it in its own files.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

/// One static point event named by the class, cleared with the engine's statics.
#define GORVA_POINT_EVENT(Class, EventName)                                                                  \
    class Class {                                                                                            \
    public:                                                                                                  \
        using Callback = engine::Delegate<void()>;                                                           \
        inline static engine::Event<> EventName;                                                             \
                                                                                                             \
    private:                                                                                                 \
        inline static const bool s_reset = engine::StaticReset::Register([] { EventName.Clear(); });         \
    };

GORVA_POINT_EVENT(Box_controller, ShotInBox)
GORVA_POINT_EVENT(Strike_ball_controller, ShotInStrike)
GORVA_POINT_EVENT(SlimeBall_controller, ShotInBall)
GORVA_POINT_EVENT(Spike_controller, ShotInSpike)
GORVA_POINT_EVENT(BrownBomb_controller, ShotInSpike)
GORVA_POINT_EVENT(LittleOsa_controller, ShotInSpike)
GORVA_POINT_EVENT(Slug_bomb_controller, ShotInSpike)
GORVA_POINT_EVENT(Orange_bomb_controller, ShotInSpike)

#undef GORVA_POINT_EVENT
