#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937_64 s_rng(1);
}

void Random::InitState(std::uint64_t seed) {
    s_rng.seed(seed);
}

float Random::value() {
    return static_cast<float>(static_cast<double>(s_rng() >> 11) / static_cast<double>((1ull << 53) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(s_rng);
}

Vector2 Random::insideUnitCircle() {
    float a = Range(0.f, 6.2831853f);
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

} // namespace engine
