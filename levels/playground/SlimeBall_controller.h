#pragma once
// The slime level's balls ("SlimeBall" small, "SlimeBallBig" big, told apart by the object name) and the
// slime on a slimed lamp. A tap or a hero shot bursts a ball into a "SlimeCloud" with a point; the hero
// bursts it into a "SlimeCloud", the street into a "SlimeSplashBlob", without one. A small ball that reaches
// a lamp slimes every enabled slime lamp post and goes back quietly; a big one bursts there. A ball bursts
// once per launch.
#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventInterfaces.h"
#include "levels/playground/CityMissile.h"

#include <string>

class SlimeBall_controller : public CityMissile {
public:
    using Callback = engine::Delegate<void()>;
    /// Raised when the child clears a ball by a tap or a hero shot.
    inline static engine::Event<> ShotInBall;
    /// Raised when a small ball reaches a lamp.
    inline static engine::Event<> BallGetInLamp;

    /// The monster's throw: up 1000, 900 or 800, then (-1, b) x s by the drawn row.
    void AddForceBall();
    /// The throw up at a lamp: (-0.2, 3) x 700.
    void AddForceUp();
    /// The drop of a big ball: gravity scale 1, up 50, left 200.
    void FallBall();
    /// Bursts the ball; the cause is "Personage" (a cloud) or "Ground" (a splash).
    void DestroyBall(const std::string& collisionObj);
    /// Back to the pool with no sound and no splash.
    void DestroyBallInLamp();
    bool isBig() const;

    void DestroySpike(const std::string& collisionObj) override { DestroyBall(collisionObj); }

protected:
    engine::Event<>& pointEvent() const override { return ShotInBall; }
    const char* cloudPool() const override { return "SlimeCloud"; }
    const char* groundTag() const override { return "Ground"; }
    void Touched(engine::GameObject* other) override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        ShotInBall.Clear();
        BallGetInLamp.Clear();
    });
};

/// The slime drawn on a slimed lamp: a tap raises ShotInSlime (no point), which cleans every enabled slime
/// lamp post.
class SlimeLamp_controller : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    using Callback = engine::Delegate<void()>;
    inline static engine::Event<> ShotInSlime;

    void OnPointerDown(engine::PointerEventData& e) override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInSlime.Clear(); });
};
