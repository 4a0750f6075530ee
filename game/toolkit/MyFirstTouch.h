#pragma once
// Writes "Touch in " and the touch's screen position, as "(x.x, y.y)", on each touch start.
#include "engine/core/Behaviour.h"
#include "engine/input/Gesture.h"

#include <string>

class MyFirstTouch : public engine::Behaviour {
public:
    void OnTouchStart(const engine::gestures::Gesture& gesture);
    /// The text form of a 2D vector in the log: "(x.x, y.y)", one decimal each.
    static std::string VectorText(engine::Vector2 v);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
