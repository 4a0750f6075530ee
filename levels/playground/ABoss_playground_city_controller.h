#pragma once
// The monster figures of eight city levels: the figure walks while the hero runs, turns about and idles or
// talks while the hero stands, flinches when a hero shot reaches it while the child's finger rests on it (no
// point), and settles into its last idle pose facing away at the end of the run. A subclass names its
// animations, the names its hit object may have, its layer and the time its hit return is cut short by; the
// figure turns by negating its x scale and logs each new scale. The first hero Stop subscribes Go, so a Go
// before any Stop is not heard.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class ABoss_playground_city_controller : public engine::Behaviour {
public:
    /// What a subclass declares.
    struct Looks {
        std::vector<std::string> acceptedNames;
        std::int32_t layerMask;
        std::string idleRand1, idleRand2; ///< IdleRandAnim draws one of them with even odds
        std::string idle;                 ///< IdleAnim, at the end of the run
        std::string run;
        std::string hit;
        float takenAway;
    };

    engine::Ref<engine::SkeletonAnimation> animator;
    engine::Ref<engine::Transform> transf;
    bool subscribed = false;
    bool isRunning = true;
    bool finish = false;

    void Hit(float takenAwayValue);
    /// The return after a hit (a timed call by this name).
    void Idle();
    void Stop();
    void Go();
    /// The BossTime handler.
    void StopIdle();

    virtual void IdleRandAnim();
    virtual void IdleAnim();
    virtual void RunAnim();
    virtual void HitAnim();

    /// The first collider under the finger on the class's layers whose object has an accepted name.
    engine::GameObject* CheckPoint() const;
    /// A pooled "SparksExplosionBigger" stays this long after a hit.
    static constexpr float kSparksTime = 1;

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual const Looks& looks() const = 0;

private:
    void hitBy(engine::GameObject* other);
    void turn();
    void play(const std::string& name, bool loop);
};

#define GORVA_CITY_FIGURE(Class)                                                                             \
    class Class : public ABoss_playground_city_controller {                                                  \
    protected:                                                                                               \
        const Looks& looks() const override;                                                                 \
    };

GORVA_CITY_FIGURE(Flower_monster_controller)
GORVA_CITY_FIGURE(Clesh_monster_controller)
GORVA_CITY_FIGURE(CloudMonster_controller)
GORVA_CITY_FIGURE(Brown_monster_controller)
GORVA_CITY_FIGURE(Orange_monster_controller)
GORVA_CITY_FIGURE(Osa_monster_controller)
GORVA_CITY_FIGURE(Slug_monster_controller)
GORVA_CITY_FIGURE(TornadoConroll)

#undef GORVA_CITY_FIGURE
