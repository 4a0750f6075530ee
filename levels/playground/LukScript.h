#pragma once
// A street hatch of the water level. The water monster opens it (solid, the lid slides aside, water gushes
// and the water loop plays); the hero's punch closes it for good (the collider goes off).
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "levels/playground/HintHandTarget.h"

class LukScript : public HintHandTarget {
public:
    engine::Ref<engine::Collider2D> Collider;
    /// The lid.
    engine::Ref<engine::Transform> Krushka;
    engine::Ref<engine::ParticleSystem> Water;
    /// Not played by the hatch.
    engine::Ref<engine::AudioSource> Source;

    Kind kind() const override { return Kind::Luk; }
    void Open();
    void Close() override;

public:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

protected:
    engine::Vector3 handOffset() const override { return {-1.6f, 0.6f, 0}; }

private:
    void slide(float x, bool thenWater);
    engine::tween::Tween m_lid;
};

/// A pair of hydrants in scene data; no steps of its own.
class KranPairScr : public engine::Behaviour {};
