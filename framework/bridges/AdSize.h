#pragma once
// A banner size in density-independent pixels; (1, 1) and (-1, -1) name the smart and adaptive sizes.
#include "engine/math/Vector2.h"

#include <cstddef>
#include <string>

namespace KWB::ADS {

struct AdSize {
    int w = 0;
    int h = 0;

    constexpr AdSize() = default;
    constexpr AdSize(int w_, int h_) : w(w_), h(h_) {}

    static constexpr AdSize Smart_banner() { return {1, 1}; }
    static constexpr AdSize Standard_banner_320x50() { return {320, 50}; }
    static constexpr AdSize Adaptive_banner() { return {-1, -1}; }

    constexpr bool operator==(const AdSize& o) const { return w == o.w && h == o.h; }
    constexpr bool operator!=(const AdSize& o) const { return !(*this == o); }
    bool Equals(const AdSize& o) const { return *this == o; }
    std::size_t GetHashCode() const;

    engine::Vector2 ToVector2() const { return {static_cast<float>(w), static_cast<float>(h)}; }
    /// Both members converted from dp to pixels by the platform.
    engine::Vector2 ConvertToPixels() const;
    /// (0, 0) for the size (0, 0) without asking the platform; otherwise the instance form.
    static engine::Vector2 ConvertToPixels(AdSize size);
    /// "(Smart size)", "(Adaptive size)" or "(w : h)".
    std::string ToString() const;
};

} // namespace KWB::ADS
