#pragma once
// A hero slot of the final fight. For now it holds its static events.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

#include <string>

class DropPesonResiverAllFight : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBack2 = engine::Delegate<void(std::string name)>;

    /// A card took a place in a slot.
    inline static engine::Event<> TakePos;
    /// A card was dropped into an empty slot; the card's tag.
    inline static engine::Event<std::string> StandInPosition;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        TakePos.Clear();
        StandInPosition.Clear();
    });
};
