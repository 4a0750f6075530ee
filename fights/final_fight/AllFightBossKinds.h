#pragma once
// The five kinds of the final fight's small monsters. Each walks left at 1 unit a second, greets on creation,
// removes itself (with its end sound and splash) on touching a hero, which it knocks down, or a "Box", and
// dies to the heroes with its end sound. The kinds differ only by their row of the table.
#include "engine/animation/SkeletonAnimation.h"
#include "fights/final_fight/AAllFightBossController.h"

#include <string_view>

namespace engine {
class Collision2D;
}

/// One kind's sounds, splash and life rule.
struct AllFightKindRow {
    std::string_view greeting;
    std::string_view endSound;
    std::string_view splash;
    /// Life lost per hit.
    float step;
    /// Dies at or below 0 instead of at or below minHealth.
    bool limitZero;
    /// Raises ShootInBoss on a hit that leaves it alive.
    bool raiseOnHit;
    /// Plays its end sound after the kill rather than before it.
    bool soundAfterKill;
};

class AllFightBossKind : public AAllFightBossController {
public:
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::Transform> transf;
    engine::Ref<engine::GameObject> splash;

    /// Returns `splash` to its pool.
    void LateDestroySplash();

    void DestroyFromHero() override;
    void DestroyHimself() override;
    void Move() override;
    void MinusHealth() override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;

    virtual const AllFightKindRow& row() const = 0;

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class LavaController : public AllFightBossKind {
public:
    const AllFightKindRow& row() const override;
};
class FlowerController : public AllFightBossKind {
public:
    const AllFightKindRow& row() const override;
};
class SlimeController : public AllFightBossKind {
public:
    const AllFightKindRow& row() const override;
};
class WaterControllerAllFight : public AllFightBossKind {
public:
    const AllFightKindRow& row() const override;
};
class CloudController : public AllFightBossKind {
public:
    const AllFightKindRow& row() const override;
};
