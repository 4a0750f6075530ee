#pragma once
// A fire hydrant of the water level. The water monster opens it: solid, two jets, the valve turns to 90
// degrees and the water loop plays; a far shot closes it again (the loop stops by name, for every open
// target). The valve's angle is kept here, and opening stops a running close and the reverse.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "levels/playground/HintHandTarget.h"

class KranScript : public HintHandTarget {
public:
    engine::Ref<engine::Collider2D> Collider;
    engine::Ref<engine::ParticleSystem> Water;
    engine::Ref<engine::ParticleSystem> Water2;
    /// The valve; also the aim of a far shot.
    engine::Ref<engine::Transform> Kran;
    /// Not played by the hydrant.
    engine::Ref<engine::AudioSource> Source;

    Kind kind() const override { return Kind::Kran; }
    void Open();
    void Close() override;
    void Prepare() override;
    engine::Transform* GetFarShootPos() override { return Kran.get(); }
    /// The valve's angle in degrees (0 closed, 90 open).
    float valveAngle() const { return m_angle; }

    engine::Routine RotateOpen();
    engine::Routine RotateClose();

public:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

protected:
    engine::Vector3 handOffset() const override { return {4.162f, -1.17f, 0}; }

private:
    void turn(bool open);
    void setValve(float angle);
    float m_angle = 0;
    engine::Coroutine m_valve;
};
