/*
 * Builds two square white textures whose alpha fades out from the centre, each on its first
 * request, and returns the same shared object until a static reset drops it.
 */
#include "engine/render/detail/BuiltinTextures.h"

#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::shared_ptr<Texture2D> s_dot, s_glow;
const bool s_reset = StaticReset::Register([] {
    s_dot.reset();
    s_glow.reset();
});

std::shared_ptr<Texture2D> radial(const char* name, int size, float hardness) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, 255);
    float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the centre relative to half the size: for 32 pixels c is 15.5 and the
            // divisor 16, so the middle of an edge gets about 0.97 and a corner about 1.37, which
            // clamps to transparent.
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
            // Hardness is the solid part of the radius and must stay below 1 to avoid a zero
            // divisor. At 0.6, alpha is full up to d = 0.6 and half at 0.8; at 0 the fade starts
            // in the centre.
            float a = std::clamp((1.f - d) / (1.f - hardness), 0.f, 1.f);
            a = a * a * (3 - 2 * a);
            px[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(a * 255.f + 0.5f);
        }
    return Texture2D::Create(name, size, size, std::move(px));
}
} // namespace

const std::shared_ptr<Texture2D>& BuiltinTextures::SoftDot() {
    (void)s_reset;
    if (!s_dot) s_dot = radial("builtin:dot", 32, 0.6f);
    return s_dot;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::Glow() {
    if (!s_glow) s_glow = radial("builtin:glow", 64, 0.f);
    return s_glow;
}

} // namespace engine
