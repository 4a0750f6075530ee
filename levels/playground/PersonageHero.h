#pragma once
// The costumed hero of the city levels. It runs in from the left, then runs in place while the city
// scrolls; a tap on an obstacle it stands by is a close punch, any other tap ahead a far hit with the
// costume's weapon line. It stops before obstacles it cannot pass, falls when hit, is shocked by lightning,
// carried off by small tornadoes, jumps on the jump button and, at the end of the run, stands for good.
// Its static events drive the backdrop's speed and the generators.
// The entrance completes even when a knock-down interrupts it, and no collision moves the hero before it
// has taken its place; after the end of the run collisions are ignored too.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <string>

class Obsticle;
class ParticleWeapon;
class ShotInBossPlayground;

class PersonageHero : public engine::Behaviour {
public:
    enum class HeroType : std::int32_t { super = 0, spider = 1, bat = 2, hulk = 3, iron = 4 };
    enum class state : std::int32_t {
        Standing = 0,
        Running = 1,
        CloseHit = 2,
        FarHit = 3,
        Falling = 4,
        Jumping = 5
    };
    using Callback = engine::Delegate<void()>;

    inline static engine::Event<> Stop, StopWinn, Go, GoFaster, Initialized;

    /// Weapon line time W and shot time S of a costume (0, 0 outside the table).
    static float WeaponTime(HeroType t);
    static float ShotTime(HeroType t);

    engine::Vector3 startPos;
    engine::Ref<ShotInBossPlayground> coll;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<engine::Transform> newParent;
    engine::Ref<engine::Transform> oldParent;
    engine::Ref<engine::SkeletonAnimation> animatorSkeleton;
    engine::Ref<ParticleWeapon> HeroParticleWeapons;
    engine::Ref<engine::ParticleSystem> CloseShotParticles;
    std::int32_t LayerMask = ~(1 << 2);
    HeroType Type = HeroType::super;
    state State = state::Standing;
    state previous = state::Standing;
    int timer = 0;
    int timeHit = 1;
    bool timerStarted = false;
    float FarHitDuration = 0.5f;
    bool isStanding = false;
    bool initialized = false;
    bool isMoving = false;
    bool isJump = false;
    bool hitInProcess = false;
    bool isWinner = false;
    engine::Ref<engine::GameObject> Empty;

    void ShowUp();
    void Run();
    bool IsObsticleAhead();
    void Check4ObjectsAhead();
    void SetMoovingState();
    void SetIdleState();
    void OnFingerDown(engine::gestures::Finger& finger);
    /// A tap at a world point (the finger handler's body).
    void TapAt(engine::Vector3 world);
    void CloseHitAct();
    void FarHit(Obsticle* obstacle);
    void DelayCheckObstacle();
    void Jump();
    void Fall();
    void FlyInTorn();
    void ShutLighting();
    void StopShut();
    void FinishStand();
    void WinAct();

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;

private:
    engine::AnimationState* anim();
    void setBoth(const char* top, const char* bottom, bool loop);
    bool trackPlays(int track, const char* name);
    float animDuration(const char* name);
    void hitAnimState();
    void stopHold();
    engine::Routine hold();
    void leaveTornado();
    void killRecoveryTweens();
    void arrive();

    engine::tween::Tween m_entrance, m_fall, m_jump, m_punch;
    engine::Coroutine m_hold;
    bool m_arrived = false;

    inline static const bool s_reset = engine::StaticReset::Register([] {
        for (auto* e : {&Stop, &StopWinn, &Go, &GoFaster, &Initialized})
            e->Clear();
    });
};

ENGINE_ENUM_NAMES(PersonageHero::HeroType, {PersonageHero::HeroType::super, "super"},
                  {PersonageHero::HeroType::spider, "spider"}, {PersonageHero::HeroType::bat, "bat"},
                  {PersonageHero::HeroType::hulk, "hulk"}, {PersonageHero::HeroType::iron, "iron"})
ENGINE_ENUM_NAMES(PersonageHero::state, {PersonageHero::state::Standing, "Standing"},
                  {PersonageHero::state::Running, "Running"}, {PersonageHero::state::CloseHit, "CloseHit"},
                  {PersonageHero::state::FarHit, "FarHit"}, {PersonageHero::state::Falling, "Falling"},
                  {PersonageHero::state::Jumping, "Jumping"})
