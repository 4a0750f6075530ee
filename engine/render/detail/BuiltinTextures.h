#pragma once
// Textures the engine makes itself: a soft round dot (particles) and a radial glow (lights).
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

class BuiltinTextures {
public:
    /// 32 x 32, white, alpha falling off toward the rim.
    static const std::shared_ptr<Texture2D>& SoftDot();
    /// 64 x 64, white, alpha falling off smoothly from the centre.
    static const std::shared_ptr<Texture2D>& Glow();
};

} // namespace engine
