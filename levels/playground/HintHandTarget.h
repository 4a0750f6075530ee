#pragma once
// A city tap target that gets a hint hand after waiting too long (crater, egg, hydrant, hatch). The routine
// counts one second at a time, each only while no hand shows anywhere (countHintHand is 0), and after ten
// counted seconds shows the hand once; closing or exploding the target removes it and clears the count.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "levels/playground/ObsticleHazard.h"

#include <string>

class HintHandTarget : public ObsticleHazard {
public:
    /// The hint hand's template.
    engine::Ref<engine::GameObject> handTemplate;
    /// The hand while it shows.
    engine::Ref<engine::GameObject> hand;
    /// Seconds counted by the routine.
    int timer = 0;

    /// The hint-hand routine.
    engine::Routine StartHand();
    /// Shows the hand at the kind's offset when no other hand shows.
    void CreateHand();
    /// Clears the count and the timer and removes the hand.
    void DestroyHand();

    /// The shared count of hands showing (0 without a game state).
    static int HandsShowing();
    /// "(x, y, z)" with two decimals, as the placement lines print it.
    static std::string Format(engine::Vector3 v);

protected:
    /// The hand's local offset on this kind of target.
    virtual engine::Vector3 handOffset() const = 0;
    void beginHand();
    void stopHand();

private:
    engine::Coroutine m_hand;
};
