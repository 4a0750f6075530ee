/*
 * Turns weights into a cumulative table and picks an index from it by binary search; a table from
 * CalcLookups can be reused for many picks.
 */
#include "framework/core/WeightedRandom.h"

#include "engine/core/Random.h"

namespace KWB {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    double total = 0;
    for (float w : weights)
        total += w;
    // Written as a negation so that a NaN total is rejected too.
    if (!(total > 0)) return {};
    std::vector<float> out(weights.size());
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        out[i] = static_cast<float>(sum / total);
    }
    return out;
}

int WeightedRandom::RandomW(const std::vector<float>& weights) {
    return PrecalculatedRandomW(CalcLookups(weights));
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    if (lookups.empty()) return -1;
    if (lookups.size() == 1) return 0;
    float r = engine::Random::value();
    int lo = 0, hi = static_cast<int>(lookups.size()) - 1;
    if (r > lookups[static_cast<std::size_t>(hi)]) return hi;
    // Finds the first entry not below r: weights 1 and 3 give 0.25 and 1, so r = 0.2 picks 0 and r
    // = 0.6 picks 1.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (lookups[static_cast<std::size_t>(mid)] < r)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

} // namespace KWB
