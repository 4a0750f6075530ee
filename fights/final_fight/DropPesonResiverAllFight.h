#pragma once
// A hero slot of the final fight, the drop side of the cards: a card dropped into the empty slot stands there
// (TakePos, then StandInPosition with its tag); a placed card dropped on a placed one swaps with it; a fresh
// card dropped on a placed one sends that one back to the row. Any other drop is ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

class DropPesonResiverAllFight : public engine::Behaviour, public engine::IDropHandler {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBack2 = engine::Delegate<void(std::string name)>;

    /// A card took a place in a slot.
    inline static engine::Event<> TakePos;
    /// A card was dropped into an empty slot; the card's tag.
    inline static engine::Event<std::string> StandInPosition;

    engine::Ref<engine::GameObject> positionDestination;
    int childCounter = 0;
    int IDPos = 0;
    std::string bossAhead = "empty";

    void OnDrop(engine::PointerEventData& e) override;

private:
    void place(engine::GameObject* card, engine::Transform* where);

    inline static const bool s_reset = engine::StaticReset::Register([] {
        TakePos.Clear();
        StandInPosition.Clear();
    });
};
