#pragma once
// Pins an object to a screen edge or the centre, once: at creation (`awakeApply`) or at the first frame.
// Offsets are world units, or for centerRelative a fraction of the half width or half height. Without a
// usable camera the object stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace KWB {

class Alignment : public engine::Behaviour {
public:
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };

    bool awakeApply = true;
    bool relative = false;
    hAlignment hAlign = hAlignment::none;
    vAlignment vAlign = vAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();
    /// Turns the current position into centre-relative offsets (an authoring aid).
    void GetRelativePosition();
    static engine::Vector3 CalculatePosition(engine::Vector3 current, const engine::Camera* mainCamera,
                                             hAlignment horizontal, vAlignment vertical, float xOffset,
                                             float yOffset);
    static engine::Vector2 CalculateOffsetForPosition(engine::Vector3 position,
                                                      const engine::Camera* mainCamera, hAlignment horizontal,
                                                      vAlignment vertical);

protected:
    void Awake() override;
    void Start() override;
};

ENGINE_ENUM_NAMES(Alignment::hAlignment, {Alignment::hAlignment::none, "none"},
                  {Alignment::hAlignment::left, "left"}, {Alignment::hAlignment::center, "center"},
                  {Alignment::hAlignment::right, "right"},
                  {Alignment::hAlignment::centerRelative, "centerRelative"});
ENGINE_ENUM_NAMES(Alignment::vAlignment, {Alignment::vAlignment::none, "none"},
                  {Alignment::vAlignment::top, "top"}, {Alignment::vAlignment::center, "center"},
                  {Alignment::vAlignment::bottom, "bottom"},
                  {Alignment::vAlignment::centerRelative, "centerRelative"});

} // namespace KWB
