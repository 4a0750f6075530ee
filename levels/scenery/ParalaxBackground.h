#pragma once
// The scrolling city backdrop: the speed the level controller writes, the backwards flag and the freeze at
// the end of a run. Each frame its tiles (children) move left by Movespeed times their own factor; a tile
// that leaves the span of `wrapWidth` (local units, centred on the backdrop) comes back on the other side.
// Stop freezes it for good.
#include "engine/core/Behaviour.h"

#include <vector>

class ParalaxBackground : public engine::Behaviour {
public:
    float Movespeed = 0;
    bool goBack = false;
    /// Scroll factor of each child in order (missing entries: 0, the layer stands still).
    std::vector<float> factors;
    float wrapWidth = 30.72f;

    void Stop();
    bool stopped() const { return m_stopped; }

public:
    void Update() override;

private:
    bool m_stopped = false;
};
