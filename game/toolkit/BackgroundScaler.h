#pragma once
// When it wakes, enlarges its object's background sprite until it covers the first enabled camera's view:
// by height when it is lower than the view, else by width when it is narrower (only one direction).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"

class BackgroundScaler : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> background;
    engine::Vector2 sizeInWorld;
    float Offset = 0; ///< carries nothing

protected:
    void Awake() override;
};
