#pragma once
// The base of every monster shot: a pooled object with a body that the child can tap away and that is
// destroyed when it touches the hero (raising ShotInPlayer), the ground, the hero's shots, its aura or the
// super-attack projectiles; every destruction shows the kind's splash. The kinds (ShotKinds.h) differ only in
// their splash, their tap extra and, for the meteor, the splash's size rule.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"

#include <string>

class ABullet_fight : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    inline static engine::Event<> ShotInPlayer;

    /// The splash the last Splash took from its pool.
    engine::Ref<engine::GameObject> splash;

    /// Shows the kind's splash; empty here.
    virtual void Splash() {}
    /// Returns the object in `splash` to its pool.
    virtual void LateDestroySplash();
    /// Splash, then back to the pool.
    virtual void DestroyBullet();
    /// The reaction to the tag of a touched object.
    void CrashBullet(const std::string& tag);

public:
    /// The tap.
    void OnMouseDown() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

protected:
    /// The kind's extra on a tap, before the shot is destroyed.
    virtual void OnTapped() {}

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInPlayer.Clear(); });
};
