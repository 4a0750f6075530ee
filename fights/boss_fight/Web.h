#pragma once
// The spider monster's web: one scene object shown for each web attack and hidden when it reaches the hero.
#include "engine/core/Behaviour.h"

class Web : public engine::Behaviour {
public:
    /// Hides the web object.
    void HideWeb();
};
