#pragma once
// A region of a texture drawn as a quad: its pixel rectangle (from the texture's top-left corner), the pivot
// (0..1 within the rectangle, from its bottom-left corner; the point placed at the object's position) and the
// number of texture pixels per world unit.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    /// A sprite over `rect` of `texture` (the whole texture when `rect` is empty); null without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f);

    /// A sprite without a texture (what a picture that cannot be read loads as); it draws nothing.
    static std::shared_ptr<Sprite> Empty();

    /// The sprite's name (its resource path).
    const std::string& name() const { return m_name; }
    void name(std::string n) { m_name = std::move(n); }
    /// The texture the region is cut from (null for Empty).
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    /// The region in texture pixels, measured from the texture's top-left corner.
    Rect rect() const { return m_rect; }
    /// Normalised pivot, (0,0) the bottom-left corner of the region.
    Vector2 pivot() const { return m_pivot; }
    /// Texture pixels per world unit (100 by default).
    float pixelsPerUnit() const { return m_ppu; }
    /// Size in world units (rect size / pixels per unit).
    Vector2 size() const { return {m_rect.width / m_ppu, m_rect.height / m_ppu}; }
    /// The region's corners in local units relative to the pivot: min (bottom-left) and max (top-right).
    Vector2 localMin() const { return {-m_pivot.x * size().x, -m_pivot.y * size().y}; }
    Vector2 localMax() const { return {(1 - m_pivot.x) * size().x, (1 - m_pivot.y) * size().y}; }

private:
    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_ppu = 100.f;
};

} // namespace engine
