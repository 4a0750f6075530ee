#pragma once
// The crater a big meteor leaves in the street. It rides with the city layer, trips the hero, and explodes on
// the hero's punch or at the end of the run; a crater left waiting gets a hint hand.
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/playground/HintHandTarget.h"

class Krater : public HintHandTarget {
public:
    engine::Ref<engine::SpriteRenderer> Sr;
    /// The child "krater_kick": the burst shown when it explodes.
    engine::Ref<engine::GameObject> Crash;
    engine::Ref<engine::Collider2D> Coll;

    Kind kind() const override { return Kind::Krater; }
    void Appear(engine::Transform* tra, float y);
    void Explode() override;

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Vector3 handOffset() const override { return {1.19f, 1.08f, 0}; }

private:
    bool m_exploded = false;
};
