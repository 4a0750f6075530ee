#pragma once
// The crater a big meteor leaves in the street. It rides with the city layer, trips the hero, and explodes on
// the hero's punch or at the end of the run; a crater left waiting gets a hint hand.
#include "engine/render/SpriteRenderer.h"
#include "levels/playground/BurstTarget.h"

/// Crash is the child "krater_kick": the burst shown when it explodes.
class Krater : public BurstTarget {
public:
    engine::Ref<engine::SpriteRenderer> Sr;

    Kind kind() const override { return Kind::Krater; }
    void Appear(engine::Transform* tra, float y);
    void Explode() override;

public:
    void Awake() override;
};
