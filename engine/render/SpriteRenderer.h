#pragma once
// Draws a sprite at its object's transform, tinted by a colour (channels above 1 brighten), optionally
// mirrored about the pivot in x and/or y. No sprite, or a sprite without a texture, draws nothing.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    /// The sprite drawn (nothing when null).
    std::shared_ptr<Sprite> sprite() const { return m_sprite; }
    void sprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
    /// The tint.
    Color color() const { return m_color; }
    void color(Color c) { m_color = c; }
    /// Whether the sprite is mirrored left to right.
    bool flipX() const { return m_flipX; }
    void flipX(bool f) { m_flipX = f; }
    /// Whether the sprite is mirrored top to bottom.
    bool flipY() const { return m_flipY; }
    void flipY(bool f) { m_flipY = f; }

    /// The sprite's quad in world space (the position alone without a sprite).
    Bounds bounds() const override;
    /// Draws the sprite at the object's pose.
    void Draw(const RenderView& view) override;

    /// The quad's world corners: bottom-left, bottom-right, top-right, top-left; false without a sprite.
    bool WorldCorners(Vector3 out[4]) const;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
