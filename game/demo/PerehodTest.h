#pragma once
// Buttons that jump straight to the current monster's fight or city level.
#include "engine/core/Behaviour.h"

class PerehodTest : public engine::Behaviour {
public:
    void GoToFight();
    /// Clears the road, sky, cut-scene and fight flags first.
    void GoToPlayground();
};
