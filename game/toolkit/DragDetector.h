#pragma once
// Pulls its object towards a dragging finger: on every drag step of any finger it moves one fifth of the way
// to the finger's world point (z 0) and writes "Drag".
#include "engine/core/Behaviour.h"
#include "engine/input/Gesture.h"

class DragDetector : public engine::Behaviour {
public:
    void OnDragStart(const engine::gestures::Gesture& gesture);
    void OnDrag(const engine::gestures::Gesture& gesture);
    void OnDragEnd(const engine::gestures::Gesture& gesture);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
};
