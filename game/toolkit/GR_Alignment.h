#pragma once
// When it wakes, snaps its object to an edge, corner or the centre of the main camera's view (inset by half
// its sprite when `WithSprite`), plus the offsets.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class GR_Alignment : public engine::Behaviour {
public:
    enum class vAlignment { none, top, center, bottom };
    enum class hAlignment { none, left, center, right };

    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;
    bool WithSprite = true;
    bool rendererIncluded = false;
    engine::Vector3 camPosition;
    engine::Ref<engine::SpriteRenderer> renderer;
    float rendererX = 0;
    float rendererY = 0;

    void SetAlignment();
    engine::Vector3 GetAlignedPosition();
    /// Fills rendererX and rendererY with the sprite's half width and half height.
    void GetRenderBounds();

protected:
    void Awake() override;
};

ENGINE_ENUM_NAMES(GR_Alignment::vAlignment, {GR_Alignment::vAlignment::none, "none"},
                  {GR_Alignment::vAlignment::top, "top"}, {GR_Alignment::vAlignment::center, "center"},
                  {GR_Alignment::vAlignment::bottom, "bottom"});
ENGINE_ENUM_NAMES(GR_Alignment::hAlignment, {GR_Alignment::hAlignment::none, "none"},
                  {GR_Alignment::hAlignment::left, "left"}, {GR_Alignment::hAlignment::center, "center"},
                  {GR_Alignment::hAlignment::right, "right"});
