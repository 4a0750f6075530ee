#pragma once
// The training fight against the flower monster, a script led by voice lines: spikes every second until the
// child taps one away, then vines every 10 s until one ties the hero; the child frees the hero, holds the
// aura and a vine breaks on it. That (or a third tie) marks the training done and loads the flower fight.
// It listens to the spikes', the hero's and the vines' static events while enabled.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

class FlowerSceneTraining : public engine::Behaviour {
public:
    /// The scene's aura button, hidden until the aura hint.
    engine::Ref<engine::GameObject> auraButton;
    /// The vine: each vine is a new copy of it, made at the template's own place.
    engine::Ref<engine::GameObject> strip;
    /// The spike; only its name is used, to take spikes from the pool.
    engine::Ref<engine::GameObject> spikeTemplate;
    engine::Ref<engine::Animator> BossAnim;
    engine::Ref<engine::Transform> start_pos;
    engine::Ref<engine::GameObject> currentStrip;
    engine::Ref<engine::GameObject> bullet;
    int countBraided = 0;

    /// Starts the spikes: GoSpike at once and then every second; answers 1.
    int GoSpikeInvoke();
    /// Starts the vines: GoStrip at once and then every 10 seconds; answers 3.
    int GoStripInvoke();
    /// A collision with an object of tag `obj`: a short vibration.
    void CheckCollision(const std::string& obj);

    /// One spike thrown from start_pos.
    void GoSpike();
    /// One vine sent at the hero.
    void GoStrip();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void OnShotInSpike();
    void OnWebInHero();
    void OnWebFreeOutHero();
    void OnAuraActive();
    void OnAuraDisactive();
    void OnShotInAura();
    void FinalStep();
    void Listen(bool on);

    bool m_finished = false;
};
