#pragma once
// The base of the travel vehicles; so far its static events, which the level controller and the backdrop
// hear.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class AHeroRoadController {
public:
    using Callback = engine::Delegate<void()>;
    inline static engine::Event<> SpeadFaster, SpeadNormalized, SpeadSlowly, SpeadStop, SpeadWerySlow,
        StopSpeedBack, EatBattary, GotInObsticle, GotInHole, GotInBalloon, GotInPlane, StartSwipe;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        for (auto* e :
             {&SpeadFaster, &SpeadNormalized, &SpeadSlowly, &SpeadStop, &SpeadWerySlow, &StopSpeedBack,
              &EatBattary, &GotInObsticle, &GotInHole, &GotInBalloon, &GotInPlane, &StartSwipe})
            e->Clear();
    });
};
