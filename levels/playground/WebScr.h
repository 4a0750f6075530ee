#pragma once
// A spider's web: placed at the top of the screen with its spider, it grows 1 s later and moves into place.
// It goes once it is 3 units left of the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class WebScr : public engine::Behaviour {
public:
    /// Where the web moves as it grows.
    engine::Ref<engine::Transform> Tr;

    void Activate();

public:
    void Start() override;
    void FixedUpdate() override;
};

/// FixUpdate removes its object once it is 3 units left of the screen; nothing calls it.
class WebSelfDestroy : public engine::Behaviour {
public:
    void FixUpdate();
};
