/*
 * Hashes, prints and scales banner sizes, with the platform's dp conversion behind the pixel
 * forms.
 */
#include "framework/bridges/AdSize.h"

#include "framework/core/NativeUtils.h"

#include <functional>

namespace KWB::ADS {

std::size_t AdSize::GetHashCode() const {
    // The height is mixed with shifted bits of the width's hash, so the order of the sides counts:
    // 320x50 and 50x320 are hashed differently.
    const std::size_t a = std::hash<int>{}(w);
    return a ^ (std::hash<int>{}(h) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

engine::Vector2 AdSize::ConvertToPixels() const {
    return {Utility::NativeUtils::ConvertDpToPixel(static_cast<float>(w)),
            Utility::NativeUtils::ConvertDpToPixel(static_cast<float>(h))};
}

engine::Vector2 AdSize::ConvertToPixels(AdSize size) {
    if (size == AdSize(0, 0)) return {0, 0};
    return size.ConvertToPixels();
}

std::string AdSize::ToString() const {
    if (*this == Smart_banner()) return "(Smart size)";
    if (*this == Adaptive_banner()) return "(Adaptive size)";
    return "(" + std::to_string(w) + " : " + std::to_string(h) + ")";
}

} // namespace KWB::ADS
