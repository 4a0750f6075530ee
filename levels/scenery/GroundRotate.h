#pragma once
// Turns its object about the world's up axis by 5 degrees a second of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GroundRotate : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> localTransform;

public:
    void Start() override { localTransform = transform(); }
    void Update() override;
};
