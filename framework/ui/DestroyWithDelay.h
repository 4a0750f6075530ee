#pragma once
#include "engine/core/Behaviour.h"

namespace KWB::Utility {

/// Destroys its object `seconds` of game time after OnStart is called (the engine does not call it).
class DestroyWithDelay : public engine::Behaviour {
public:
    float seconds = 3;
    void OnStart();
};

} // namespace KWB::Utility
