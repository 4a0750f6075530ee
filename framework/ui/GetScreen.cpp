/*
 * Works out the world rectangle an orthographic camera covers and converts points through the
 * camera it finds. Each measurement and conversion first goes through Measure, which either fills
 * in centre, half height and aspect or returns false, and each caller then picks its own fallback.
 * Nothing is cached: the edge getters share Edge, which searches for the camera on each call, so
 * reading four edges means four searches.
 */
#include "framework/ui/GetScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace KWB {

engine::Camera* GetScreen::FindCamera() {
    const auto cams = engine::Camera::allCameras();
    // The tag search runs through the whole list before names are tried, so a tagged camera late
    // in the list wins over an earlier one that only has the name.
    for (engine::Camera* c : cams)
        if (c->CompareTag("MainCamera")) return c;
    for (engine::Camera* c : cams)
        if (c->name() == "Main Camera") return c;
    return cams.empty() ? nullptr : cams.front();
}

bool GetScreen::Measure(const engine::Camera* cam, engine::Vector3& c, float& s, float& a) {
    if (!cam) {
        engine::Log::WarningOnce("GetScreen.noCamera",
                                 "GetScreen: there is no camera to measure the screen with");
        return false;
    }
    a = cam->aspect();
    // NaN compares false with `a <= 0`, so it would pass as a valid aspect without the isfinite
    // test.
    if (cam->pixelWidth() <= 0 || cam->pixelHeight() <= 0 || !std::isfinite(a) || a <= 0) {
        engine::Log::WarningOnce("GetScreen.zeroScreen", "GetScreen: the screen has no size");
        return false;
    }
    c = cam->transform()->position();
    s = cam->orthographicSize();
    return true;
}

namespace {
// Which edge: 0 left, 1 right, 2 bottom, 3 top, 4 width, 5 height.
float Edge(int which) {
    engine::Vector3 c;
    float s = 0, a = 0;
    if (!GetScreen::Measure(GetScreen::FindCamera(), c, s, a)) return 0;
    // The size is half the view height. With centre x 1, s 5 and a 1.6, left is 1 - 8 = -7, right
    // is 9, width is 16 and height is 10.
    switch (which) {
    case 0:
        return c.x - s * a;
    case 1:
        return c.x + s * a;
    case 2:
        return c.y - s;
    case 3:
        return c.y + s;
    case 4:
        return s * a * 2;
    default:
        return 2 * s;
    }
}
} // namespace

float GetScreen::left() {
    return Edge(0);
}
float GetScreen::right() {
    return Edge(1);
}
float GetScreen::bottom() {
    return Edge(2);
}
float GetScreen::top() {
    return Edge(3);
}
float GetScreen::width() {
    return Edge(4);
}
float GetScreen::height() {
    return Edge(5);
}

engine::Vector3 GetScreen::MinWorld(const engine::Camera* cam) {
    engine::Vector3 c;
    float s = 0, a = 0;
    if (!Measure(cam, c, s, a)) return {};
    return {c.x - s * a, c.y - s, c.z};
}

engine::Vector3 GetScreen::MaxWorld(const engine::Camera* cam) {
    engine::Vector3 c;
    float s = 0, a = 0;
    if (!Measure(cam, c, s, a)) return {};
    return {c.x + s * a, c.y + s, c.z};
}

engine::Vector3 GetScreen::ScreenToWorldPoint(engine::Vector3 point) {
    engine::Vector3 c;
    float s = 0, a = 0;
    engine::Camera* cam = FindCamera();
    // Measure serves only as a check here, which also rules out a null `cam` before it is used
    // below; the measured values are dropped.
    if (!Measure(cam, c, s, a)) return point;
    return cam->ScreenToWorldPoint(point);
}

engine::Vector2 GetScreen::WorldToScreenPoint(engine::Vector3 point) {
    engine::Vector3 c;
    float s = 0, a = 0;
    engine::Camera* cam = FindCamera();
    if (!Measure(cam, c, s, a)) return {point.x, point.y};
    const engine::Vector3 p = cam->WorldToScreenPoint(point);
    return {p.x, p.y};
}

} // namespace KWB
