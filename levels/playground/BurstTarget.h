#pragma once
// A street target that bursts once (crater, egg): the punch or the end of the run explodes it, its collider
// goes off so the hero can pass, and its hint hand goes with it.
#include "engine/physics/Collider2D.h"
#include "levels/playground/HintHandTarget.h"

class BurstTarget : public HintHandTarget {
public:
    /// The crater's burst child; not used by the egg.
    engine::Ref<engine::GameObject> Crash;
    engine::Ref<engine::Collider2D> Coll;

    bool exploded() const { return m_exploded; }

public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Vector3 handOffset() const override { return {1.19f, 1.08f, 0}; }
    /// True on the first burst only (the end of the run may find a target already bursting): turns the
    /// collider off and removes the hand.
    bool burst();

private:
    bool m_exploded = false;
};
