#pragma once
// The base of the final fight's small monsters: walks nothing, takes hits on its own bar, dies to the heroes
// (BossDeath) or removes itself (ShootInBoss). The five kinds (AllFightBossKinds.h) add their sounds, splash,
// walk, contacts and, for two of them, their own life rule. A monster on its way out takes no further hit.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Image.h"

class AAllFightBossController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBack2 = engine::Delegate<void(int index)>;

    /// The heroes killed a small monster.
    inline static engine::Event<> BossDeath;
    /// The kind index of a monster hit and left alive, or removing itself.
    inline static engine::Event<int> ShootInBoss;

    engine::Ref<engine::Image> Health;
    int index = 0;
    float maxHealth = 1;
    float minHealth = 0;
    engine::Ref<engine::GameObject> splashHit;

    /// The heroes killed the monster.
    virtual void DestroyFromHero();
    /// The monster removes itself without a kill.
    virtual void DestroyHimself();
    /// One frame of walking.
    virtual void Move() {}
    /// One hit.
    virtual void MinusHealth();
    /// Takes the hit splash at `transf`'s world position.
    void Splash(engine::Transform* transf);
    /// True once the monster is on its way out.
    bool gone() const { return m_gone; }

public:
    void Update() override { Move(); }
    /// One hit by a life rule: dies at or below `limit`, else loses `step` (and raises ShootInBoss when
    /// asked).
    void hit(float limit, float step, bool raiseOnHit);

    bool m_gone = false;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        BossDeath.Clear();
        ShootInBoss.Clear();
    });
};
