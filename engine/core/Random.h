#pragma once
// The engine's random generator (seeded by --seed; each engine start reseeds).
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

class Random {
public:
    /// Reseeds the generator.
    static void InitState(std::uint64_t seed);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max): the top is excluded (min when max <= min).
    static int Range(int min, int max);
    /// A float in [0, 1].
    static float value();
    /// A point inside the unit circle, uniformly spread.
    static Vector2 insideUnitCircle();
};

} // namespace engine
