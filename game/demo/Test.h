#pragma once
// Demonstration of every hint-finger step: at start one tutorial of 22 steps over the points of the scene,
// repeated 1000 times. A press (or any touch) hides or shows the finger; a secondary press (or any touch)
// goes to the next step.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/tutorial/FingerTutorial.h"

#include <memory>
#include <vector>

class Test : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> array, array2, array3;
    std::unique_ptr<KWB_Tutorials::FingerTutorial> finger;

    /// The demonstration's update step (the tutorial's update listener).
    void Check();

protected:
    void Start() override;
};
