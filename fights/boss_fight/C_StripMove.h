#pragma once
// A vine crawling left along the ground at 5 units a second. It ties the hero it reaches, breaks on the
// hero's aura (leaving a "SpikyExplosion" for 2 s) and ends past `endPos`; each end stops the crawl sound
// "polzet" and plays "vzriv 2".
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

class C_StripMove : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// The vine reached the hero.
    inline static engine::Event<> ShotInPlayer;
    /// The vine ran into the hero's aura.
    inline static engine::Event<> ShotInAura;

    /// The vine ends once it is left of this point.
    engine::Ref<engine::Transform> endPos;
    /// The splash the aura left.
    engine::Ref<engine::GameObject> splashBrokenGrrenStrip;
    /// The vine's own transform.
    engine::Ref<engine::Transform> tr;

    /// One frame's crawl.
    void Move();
    /// Ends the vine (once).
    void Destroy();
    /// Gives the aura's splash back to its pool.
    void LateDestroySplash();

public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool m_ended = false;

    inline static const bool s_reset = engine::StaticReset::Register([] {
        ShotInPlayer.Clear();
        ShotInAura.Clear();
    });
};
