/*
 * Start gives each layer a child copy, so moving the layer carries both tiles, and Update then
 * wraps it by whole tiles.
 */
#include "levels/scenery/ParallaxScrollingBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cmath>

void ParallaxScrollingBackground::Start() {
    for (auto& e : layers) {
        // One shared ratio makes the layers move together, without depth.
        if (!parallaxAllowed) e.speedRatio = 1;
        if (!e.layer) continue;
        const engine::Vector3 p = e.layer->position();
        e.startPos = {p.x, p.y};
        engine::GameObject* copy = engine::Object::Instantiate(e.layer->gameObject(), e.layer.get());
        engine::Vector3 lp = copy->transform()->localPosition();
        lp.x = -e.tileSize;
        copy->transform()->localPosition(lp);
    }
}

void ParallaxScrollingBackground::Update() {
    const float t = static_cast<float>(engine::Time::deltaTime()) * scrollSpeed;
    for (auto& e : layers) {
        if (!(e.speedRatio > 0) || !e.layer) continue;
        engine::Transform* l = e.layer.get();
        l->Translate({e.speedRatio * t, 0, 0});
        engine::Vector3 p = l->position();
        // A tileSize of 0 would make fmod return NaN.
        if (e.tileSize > 0) {
            p.x = std::fmod(p.x, e.tileSize);
            // fmod keeps the dividend's sign: -3 with tile 20 stays -3, then becomes 17.
            if (p.x < 0) p.x += e.tileSize;
        }
        l->position(p);
    }
}
