#pragma once
// The sky level's controller; so far its static events, which the vehicles hear.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class SkyController {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBackMoveToroad = engine::Delegate<void(int index)>;
    inline static engine::Event<> TimeEnd, FuelEnd;
    inline static engine::Event<int> MoveToRoad;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        TimeEnd.Clear();
        FuelEnd.Clear();
        MoveToRoad.Clear();
    });
};
