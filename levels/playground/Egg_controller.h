#pragma once
// The clesh monster's egg: dropped into the street at double speed, then idle in the hero's way until the
// hero punches it or the run ends; an egg left waiting gets a hint hand.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "levels/playground/HintHandTarget.h"

class Egg_controller : public HintHandTarget {
public:
    engine::Ref<engine::SkeletonAnimation> animator;
    /// Not used by the egg's steps.
    engine::Ref<engine::GameObject> Crash;
    engine::Ref<engine::Collider2D> Coll;

    Kind kind() const override { return Kind::Egg; }
    void Appear(engine::Transform* tra, engine::Vector3 pos) override;
    void Explode() override;

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Vector3 handOffset() const override { return {1.19f, 1.08f, 0}; }

private:
    float duration(const char* name) const;
    bool m_exploded = false;
};
