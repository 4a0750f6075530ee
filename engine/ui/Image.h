#pragma once
// A sprite (or a plain colour without one) stretched over its rectangle, optionally filled: horizontally,
// vertically or radially up to fillAmount (0..1).
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    /// The sprite drawn (a plain rectangle of the colour when null).
    std::shared_ptr<Sprite> sprite() const { return m_sprite; }
    void sprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
    /// Simple or filled drawing.
    ImageType type() const { return m_type; }
    void type(ImageType t) { m_type = t; }
    /// How a filled image grows with fillAmount.
    FillMethod fillMethod() const { return m_fillMethod; }
    void fillMethod(FillMethod m) { m_fillMethod = m; }
    /// 0: from the left / bottom / (radial) the top; 1: from the right / top.
    int fillOrigin() const { return m_fillOrigin; }
    void fillOrigin(int o) { m_fillOrigin = o; }
    /// Direction of radial fills.
    bool fillClockwise() const { return m_fillClockwise; }
    void fillClockwise(bool c) { m_fillClockwise = c; }
    /// Share of a filled image shown, 0..1.
    float fillAmount() const { return m_fillAmount; }
    /// Sets the fill amount, clamped to 0..1.
    void fillAmount(float f);
    /// Whether the sprite keeps its proportions inside the rectangle.
    bool preserveAspect() const { return m_preserveAspect; }
    void preserveAspect(bool p) { m_preserveAspect = p; }

    /// Sets the sprite's native size as the rectangle's size.
    void SetNativeSize();
    /// Draws the sprite in the graphic's colour.
    void Draw(UiDrawContext& ctx) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1;
    bool m_preserveAspect = false;
};

ENGINE_ENUM_NAMES(ImageType, {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"},
                  {ImageType::Tiled, "Tiled"}, {ImageType::Filled, "Filled"});
ENGINE_ENUM_NAMES(FillMethod, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
                  {FillMethod::Radial90, "Radial90"}, {FillMethod::Radial180, "Radial180"},
                  {FillMethod::Radial360, "Radial360"});

} // namespace engine
