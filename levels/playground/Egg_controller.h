#pragma once
// The clesh monster's egg: dropped into the street at double speed, then idle in the hero's way until the
// hero punches it or the run ends; an egg left waiting gets a hint hand.
#include "engine/animation/SkeletonAnimation.h"
#include "levels/playground/BurstTarget.h"

class Egg_controller : public BurstTarget {
public:
    engine::Ref<engine::SkeletonAnimation> animator;

    Kind kind() const override { return Kind::Egg; }
    void Appear(engine::Transform* tra, engine::Vector3 pos) override;
    void Explode() override;

public:
    void Awake() override;

private:
    float duration(const char* name) const;
};
