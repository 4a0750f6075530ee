/*
 * Converts between an object's world position and an offset from an edge or the centre of the
 * camera's view. SetAlignment, run from Awake or Start, passes the current position and the chosen
 * modes to CalculatePosition and stores the result. CalculateOffsetForPosition does the reverse
 * sum. Both need GetScreen::Measure to succeed; if it fails, the first returns the position
 * unchanged and the second a default offset.
 */
#include "framework/ui/Alignment.h"

#include "engine/core/Transform.h"
#include "framework/ui/GetScreen.h"

#include <cmath>

namespace KWB {

// Awake and Start test the same flag in opposite ways, so exactly one of them aligns the object as
// long as the flag is not changed in between.
void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
    // `relative` overrides both chosen modes, even none, so the two offsets are then read as
    // fractions.
    const hAlignment h = relative ? hAlignment::centerRelative : hAlign;
    const vAlignment v = relative ? vAlignment::centerRelative : vAlign;
    transform()->position(
        CalculatePosition(transform()->position(), GetScreen::FindCamera(), h, v, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
    engine::Vector3 c;
    float s = 0, a = 0;
    const engine::Camera* cam = GetScreen::FindCamera();
    // Leaves before any field is written; otherwise a failed measurement would replace the
    // authored offsets with default ones.
    if (!GetScreen::Measure(cam, c, s, a)) return;
    const engine::Vector2 off = CalculateOffsetForPosition(transform()->position(), cam, hAlign, vAlign);
    xOffset = off.x;
    yOffset = off.y;
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
}

engine::Vector3 Alignment::CalculatePosition(engine::Vector3 current, const engine::Camera* mainCamera,
                                             hAlignment horizontal, vAlignment vertical, float xOff,
                                             float yOff) {
    engine::Vector3 c;
    float s = 0, a = 0;
    if (!GetScreen::Measure(mainCamera, c, s, a)) return current;
    const engine::Vector3 mn = GetScreen::MinWorld(mainCamera), mx = GetScreen::MaxWorld(mainCamera);
    // Starting from the current position keeps z, and also x or y when that axis uses none.
    engine::Vector3 p = current;
    switch (horizontal) {
    case hAlignment::left:
        p.x = mn.x + xOff;
        break;
    case hAlignment::center:
        p.x = c.x + xOff;
        break;
    case hAlignment::right:
        p.x = mx.x + xOff;
        break;
    case hAlignment::centerRelative:
        // With the centre at x = 2 and the right edge at 7, the half width is 5, so an offset of
        // 0.5 gives 4.5 and -1 gives the left edge, -3, of a symmetric view.
        p.x = c.x + std::fabs(mx.x - c.x) * xOff;
        break;
    case hAlignment::none:
        break;
    }
    switch (vertical) {
    case vAlignment::top:
        p.y = mx.y + yOff;
        break;
    case vAlignment::center:
        p.y = c.y + yOff;
        break;
    case vAlignment::bottom:
        p.y = mn.y + yOff;
        break;
    case vAlignment::centerRelative:
        p.y = c.y + std::fabs(mx.y - c.y) * yOff;
        break;
    case vAlignment::none:
        break;
    }
    return p;
}

// Undoes CalculatePosition for the same camera and modes: feeding the result back as offsets gives
// the same x and y. An axis set to none keeps its default offset.
engine::Vector2 Alignment::CalculateOffsetForPosition(engine::Vector3 p, const engine::Camera* mainCamera,
                                                      hAlignment horizontal, vAlignment vertical) {
    engine::Vector3 c;
    float s = 0, a = 0;
    if (!GetScreen::Measure(mainCamera, c, s, a)) return {};
    const engine::Vector3 mn = GetScreen::MinWorld(mainCamera), mx = GetScreen::MaxWorld(mainCamera);
    engine::Vector2 o;
    switch (horizontal) {
    case hAlignment::left:
        o.x = p.x - mn.x;
        break;
    case hAlignment::center:
        o.x = p.x - c.x;
        break;
    case hAlignment::right:
        o.x = p.x - mx.x;
        break;
    case hAlignment::centerRelative: {
        const float d = std::fabs(mx.x - c.x);
        // With centre 2 and half width 5, x = 4.5 gives 0.5. A view of zero width gives 0 instead
        // of dividing by zero; the vertical case does the same.
        o.x = d == 0 ? 0 : (p.x - c.x) / d;
        break;
    }
    case hAlignment::none:
        break;
    }
    switch (vertical) {
    case vAlignment::top:
        o.y = p.y - mx.y;
        break;
    case vAlignment::center:
        o.y = p.y - c.y;
        break;
    case vAlignment::bottom:
        o.y = p.y - mn.y;
        break;
    case vAlignment::centerRelative: {
        const float d = std::fabs(mx.y - c.y);
        o.y = d == 0 ? 0 : (p.y - c.y) / d;
        break;
    }
    case vAlignment::none:
        break;
    }
    return o;
}

} // namespace KWB
