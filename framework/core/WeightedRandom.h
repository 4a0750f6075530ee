#pragma once
// A random index chosen by weights.
#include <vector>

namespace KWB {

class WeightedRandom {
public:
    /// Cumulative shares of the weights (entry i: sum of weights 0..i over the total); empty when the total
    /// is not above 0.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    /// An index by weight; -1 for no weights or a total that is not above 0.
    static int RandomW(const std::vector<float>& weights);
    /// -1 for an empty table, 0 for one entry, else the first entry not below a random value in [0, 1].
    static int PrecalculatedRandomW(const std::vector<float>& lookups);
};

} // namespace KWB
