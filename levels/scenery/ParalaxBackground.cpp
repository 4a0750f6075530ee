#include "levels/scenery/ParalaxBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ParalaxBackground::Stop() {
    m_stopped = true;
    Movespeed = 0;
}

void ParalaxBackground::Update() {
    if (m_stopped || wrapWidth <= 0) return;
    const float step = Movespeed * engine::Time::deltaTime() * (goBack ? -1.f : 1.f);
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount() && i < static_cast<int>(factors.size()); ++i) {
        engine::Transform* layer = t->GetChild(i);
        engine::Vector3 p = layer->localPosition();
        p.x -= step * factors[static_cast<std::size_t>(i)];
        const float half = wrapWidth / 2;
        while (p.x < -half)
            p.x += wrapWidth;
        while (p.x > half)
            p.x -= wrapWidth;
        layer->localPosition(p);
    }
}
