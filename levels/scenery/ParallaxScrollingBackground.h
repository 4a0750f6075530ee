#pragma once
// A self-contained scroller of wrapped layers: each layer gets a copy of itself one tile to its left, moves
// along its own x at speedRatio x scrollSpeed units a second and wraps its world x into [0, tileSize).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

#include <vector>

class ParallaxScrollingBackground : public engine::Behaviour {
public:
    struct PSBElement {
        engine::Ref<engine::Transform> layer;
        float tileSize = 0;
        float speedRatio = 0;
        engine::Vector2 startPos;
    };

    bool parallaxAllowed = true;
    float scrollSpeed = 2;
    std::vector<PSBElement> layers;

public:
    void Start() override;
    void Update() override;
};
