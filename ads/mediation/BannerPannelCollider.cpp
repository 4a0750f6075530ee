/*
 * Fits a box collider to the banner by converting its pixel size and anchor to world units through
 * a camera. Awake finds the collider and camera; each BannerUpdated then moves the object to the
 * anchored screen point and sets the box relative to it.
 */
#include "ads/mediation/BannerPannelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace KWB::ADS::Core {

void BannerPannelCollider::Awake() {
    collider2d = GetComponent<engine::BoxCollider2D>();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) cam = engine::Object::FindObjectOfType<engine::Camera>();
    mainCamera = cam;
}

void BannerPannelCollider::BannerUpdated(engine::Vector2 sz, engine::Vector2 anchor) {
    engine::BoxCollider2D* box = collider2d.get();
    if (!box) return;
    float w = 0, h = 0;
    engine::Vector3 place;
    if (engine::Camera* cam = mainCamera.get()) {
        // Subtracting the projected screen origin leaves a pure extent, free of the camera's own
        // position. Without a camera both extents stay 0 and the box is disabled.
        const engine::Vector3 a = cam->ScreenToWorldPoint({sz.x, sz.y, 0});
        const engine::Vector3 o = cam->ScreenToWorldPoint({0, 0, 0});
        w = a.x - o.x;
        h = a.y - o.y;
        place = cam->ScreenToWorldPoint({anchor.x * static_cast<float>(engine::Screen::width()),
                                         anchor.y * static_cast<float>(engine::Screen::height()), 0});
    }
    const engine::Vector2 size{w + h * margin, h + h * margin};
    // No banner, no area: the box leaves the simulation until a banner gives it a size.
    const bool covers = size.x > 0 && size.y > 0;
    box->enabled(covers);
    if (!covers) return;
    box->size(size);
    // Centres the box on the banner. For anchor {0.5, 0} and h = 1 the offset is {0, 0.5}; with
    // margin 0.2 the box spans -0.1 to 1.1 vertically.
    box->offset({w / 2 * (1 - 2 * anchor.x), h / 2 * (1 - 2 * anchor.y)});
    transform()->position({place.x, place.y, 0});
}

} // namespace KWB::ADS::Core
