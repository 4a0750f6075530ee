#pragma once
// Plays the project's click sound (heard while the game is paused) and vibrates 20 ms on a pointer click on
// its object.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace KWB {

class ButtonClickSound : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static void Play();
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace KWB
