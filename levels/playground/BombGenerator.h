#pragma once
// The orange and slug levels' generators (pausing kind): 3D obstacles, thrown spikes and falling bombs, from
// the pools named by the leaf. `Missile` is the leaf's missile class.
#include "levels/playground/CityGenerator.h"

template <class Missile> class BombGenerator : public CityGenerator {
public:
    engine::Ref<engine::Transform> spikePosSky, spikePosMonster;
    /// The bomb placed last.
    engine::Ref<engine::GameObject> spike;
    /// The spike thrown last.
    engine::Ref<engine::GameObject> spikeBall;

    void GenerateSpike() {
        PlayFx("sliz 3");
        if (auto* s = Launch<Missile>(m_spikePool, spikePosMonster.get(), spikeBall)) s->AddForceStrikeBall();
    }
    void GenerateBombl() {
        if (auto* b = Launch<Missile>(m_bombPool, spikePosSky.get(), spike)) b->FallStrike();
    }

protected:
    BombGenerator(Family f, const char* spikePool, const char* bombPool)
        : CityGenerator(f), m_spikePool(spikePool), m_bombPool(bombPool) {}
    void Place(Outcome o) override {
        if (o == Outcome::ThrownSpike) GenerateSpike();
        if (o == Outcome::SkyDrop) GenerateBombl();
    }

private:
    const char* m_spikePool;
    const char* m_bombPool;
};
