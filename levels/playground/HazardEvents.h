#pragma once
// The point events of the city hazards, which the in-level display counts. Each hazard class starts here with
// its event alone; its behaviour joins it in its own files. The missiles' classes hold their own events.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "levels/playground/BombMissile.h"
#include "levels/playground/LittleOsa_controller.h"
#include "levels/playground/Strike_ball_controller.h"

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
GORVA_POINT_EVENT(SlimeBall_controller, ShotInBall)
// Raised when the child cleans a slime lamp post or the post goes back to its pool.
GORVA_POINT_EVENT(LampPostSlime, CanCreateLampPost)

#undef GORVA_POINT_EVENT
