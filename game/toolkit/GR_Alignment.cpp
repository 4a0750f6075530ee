/*
 * Works out a position from the camera's view and the object's present place, which SetAlignment
 * then writes back. An axis set to none starts from the object's own coordinate, so each further
 * SetAlignment call shifts that axis by its offset again, whereas an aligned axis gives the same
 * result while camera and sprite stay put.
 */
#include "game/toolkit/GR_Alignment.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void GR_Alignment::Awake() {
    SetAlignment();
}

void GR_Alignment::SetAlignment() {
    transform()->position(GetAlignedPosition());
}

void GR_Alignment::GetRenderBounds() {
    const engine::SpriteRenderer* r = renderer.get();
    const engine::Vector3 half = r ? r->bounds().extents : engine::Vector3{};
    rendererX = half.x;
    rendererY = half.y;
}

engine::Vector3 GR_Alignment::GetAlignedPosition() {
    renderer = GetComponent<engine::SpriteRenderer>();
    rendererIncluded = renderer && WithSprite;
    const engine::Vector3 p = transform()->position();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("GR_Alignment: no main camera for " + name());
        // The position comes back unchanged, without the offsets.
        return p;
    }
    camPosition = camera->transform()->position();
    // orthographicSize is half the view's height, so h and w are distances from the centre to the
    // edges. With size 5 and aspect 1.6, w is 8; a left-aligned sprite of half width 1 under a
    // camera at x 0 lands at -8 + 1 = -7.
    const float h = camera->orthographicSize(), w = h * camera->aspect();
    float ex = 0, ey = 0;
    if (rendererIncluded) {
        GetRenderBounds();
        ex = rendererX;
        ey = rendererY;
    }
    float x = p.x, y = p.y;
    switch (hAlign) {
    case hAlignment::left:
        x = camPosition.x - w + ex;
        break;
    case hAlignment::center:
        x = camPosition.x;
        break;
    case hAlignment::right:
        x = camPosition.x + w - ex;
        break;
    case hAlignment::none:
        break;
    }
    switch (vAlign) {
    case vAlignment::top:
        y = camPosition.y + h - ey;
        break;
    case vAlignment::center:
        y = camPosition.y;
        break;
    case vAlignment::bottom:
        y = camPosition.y - h + ey;
        break;
    case vAlignment::none:
        break;
    }
    return {x + xOffset, y + yOffset, p.z};
}
