/*
 * Enlarges a sprite once, on waking, when it is smaller than the first camera's view; it never
 * shrinks one.
 */
#include "game/toolkit/BackgroundScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

void BackgroundScaler::Awake() {
    background = GetComponent<engine::SpriteRenderer>();
    const auto cameras = engine::Camera::allCameras();
    if (!background || cameras.empty()) {
        engine::Log::Warning("BackgroundScaler: needs a sprite renderer and a camera on " + name());
        return;
    }
    const engine::Camera* camera = cameras.front();
    const auto w = static_cast<float>(engine::Screen::width()),
               h = static_cast<float>(engine::Screen::height());
    // Screen corners turned into world points give the view's size in world units.
    const engine::Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
    sizeInWorld = {camera->ScreenToWorldPoint({w, 0, 0}).x - origin.x,
                   camera->ScreenToWorldPoint({0, h, 0}).y - origin.y};
    const engine::Vector3 b = background->bounds().size();
    engine::Transform* t = transform();
    // Height is tested first, and width only if height needs no change. A sprite 8 high in a view
    // 10 high is scaled by 1.25 + 0.01 = 1.26. The tests above 0 prevent a division by zero.
    if (b.y < sizeInWorld.y && b.y > 0)
        t->localScale(t->localScale() * (sizeInWorld.y / b.y + 0.01f));
    else if (b.x < sizeInWorld.x && b.x > 0)
        t->localScale(t->localScale() * (sizeInWorld.x / b.x + 0.01f));
}
