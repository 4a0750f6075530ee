#pragma once
// Leaves its scene again at once, without a fade, back to the scene the loader came from.
#include "engine/core/Behaviour.h"

class TestTransitionSimulation : public engine::Behaviour {
public:
    void LoadNextLevel();

protected:
    void Start() override { LoadNextLevel(); }
};
