#pragma once
// The cloud monster's lightning strikes ("Strike") and strike balls ("StrikeBall"). A strike falls or flies
// in from the sky; a strike ball glides to a point near its stop point (the stop point's position times a
// factor drawn between minVal and maxVal) in 3 s, then is thrown at the street. A tap or a hero shot bursts
// it with a point and a "Hit_Electric" splash, the hero without a point, the street with a
// "Hit_Electric_Ground" splash at the strike; splashes go back to their pool 2 s later.
#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"
#include "levels/playground/CityMissile.h"

class Strike_ball_controller : public CityMissile {
public:
    using Callback = engine::Delegate<void()>;
    inline static engine::Event<> ShotInStrike;

    engine::Ref<engine::Animator> animator;
    float maxVal = 50;
    float minVal = -50;

    /// A strike from the fourth launch point: up 700, 500 or 200, then left 1500.
    void Move();
    /// A strike ball: the glide to its stop point, then the throw.
    void FallStrikeBall(engine::Transform* stopPos);
    /// The strike ball's throw: (-1, 0.8) x 3000, 2000 or 1500.
    void AddForceStrikeBall();
    /// Bursts; by the hero ("Personage") or by the ground ("Ground").
    void DestroyStrike(const std::string& collisionObj);
    void DestroySpike(const std::string& collisionObj) override { DestroyStrike(collisionObj); }

public:
    void Awake() override;
    void Start() override;

protected:
    engine::Event<>& pointEvent() const override { return ShotInStrike; }
    const char* cloudPool() const override { return "Hit_Electric"; }
    const char* groundTag() const override { return "Ground"; }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInStrike.Clear(); });
};
