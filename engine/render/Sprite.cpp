/*
 * Builds sprites over a texture region, replacing an empty rectangle or a pixel density that is
 * not positive with usable defaults.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    if (rect.width <= 0 || rect.height <= 0)
        rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Must come before the next line, which moves the pointer away and leaves texture null.
    s->m_name = texture->name();
    s->m_texture = std::move(texture);
    s->m_rect = rect;
    s->m_pivot = pivot;
    // Sprite::size() divides by this value, so zero must not be stored.
    s->m_ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    return s;
}

std::shared_ptr<Sprite> Sprite::Empty() {
    return std::make_shared<Sprite>();
}

} // namespace engine
