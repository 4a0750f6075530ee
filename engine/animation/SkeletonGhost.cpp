/*
 * Leaves fading copies of a skeleton's sprites behind it. UpdateAll walks the active components
 * and advances each enabled one, which first fades and prunes its existing ghosts and then decides
 * whether a new one is due. The ghost list is kept oldest first, and the limit on its length
 * relies on that order.
 */
#include "engine/animation/SkeletonGhost.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {
namespace {
ActiveList<SkeletonGhost> s_active;
const bool s_reset = StaticReset::Register([] { s_active.Clear(); });
} // namespace

int SkeletonGhost::ghostCount() const {
    return static_cast<int>(
        std::count_if(m_ghosts.begin(), m_ghosts.end(), [](const Ghost& g) { return g.object.alive(); }));
}

void SkeletonGhost::spawn() {
    if (maximumGhosts <= 0) return;
    // New ghosts go to the back, so the front is the oldest. The loop also catches up when
    // maximumGhosts was lowered since the last spawn.
    while (static_cast<int>(m_ghosts.size()) >= maximumGhosts) {
        if (GameObject* old = m_ghosts.front().object.get()) Object::Destroy(old);
        m_ghosts.erase(m_ghosts.begin());
    }
    GameObject* ghost = GameObject::Create(gameObject()->name() + " Ghost");
    for (SpriteRenderer* part : GetComponentsInChildren<SpriteRenderer>()) {
        if (!part->enabled() || !part->sprite()) continue;
        GameObject* copy = GameObject::Create(part->gameObject()->name(), ghost->transform());
        copy->transform()->position(part->transform()->position());
        copy->transform()->rotation(part->transform()->rotation());
        // The copy hangs directly under the ghost instead of the part's own parent, so the part's
        // accumulated scale goes into one local scale.
        copy->transform()->localScale(part->transform()->lossyScale());
        auto* r = copy->AddComponent<SpriteRenderer>();
        r->sprite(part->sprite());
        r->flipX(part->flipX());
        r->flipY(part->flipY());
        r->sortingLayerName(part->sortingLayerName());
        // One step lower in the same layer puts the copy behind the part it came from.
        r->sortingOrder(part->sortingOrder() - 1);
        r->color(part->color() * color);
    }
    m_ghosts.push_back({Ref<GameObject>(ghost), 1.f});
}

void SkeletonGhost::Advance(float dt) {
    for (auto& g : m_ghosts) {
        GameObject* go = g.object.get();
        if (!go) continue;
        // At fadeSpeed 5 a ghost lasts 1 / 5 = 0.2 seconds, about six spawns at the default
        // interval.
        g.alpha -= fadeSpeed * dt;
        if (g.alpha <= 0) {
            Object::Destroy(go);
            // Clearing the reference lets the erase below drop this entry. That erase also drops
            // ghosts destroyed elsewhere.
            g.object.reset();
            continue;
        }
        for (SpriteRenderer* r : go->GetComponentsInChildren<SpriteRenderer>()) {
            Color c = r->color();
            c.a = color.a * g.alpha;
            r->color(c);
        }
    }
    m_ghosts.erase(
        std::remove_if(m_ghosts.begin(), m_ghosts.end(), [](const Ghost& g) { return !g.object.alive(); }),
        m_ghosts.end());
    if (!ghostingEnabled) {
        // A full interval is stored while off, so the first Advance after enabling spawns at once.
        m_sinceSpawn = spawnInterval;
        return;
    }
    m_sinceSpawn += dt;
    if (m_sinceSpawn >= spawnInterval) {
        // Starting again from zero gives at most one ghost per call, even after a long frame.
        m_sinceSpawn = 0;
        spawn();
    }
}

// Ghosts are created without the skeleton as parent, so they are destroyed explicitly here.
void SkeletonGhost::OnDestroy() {
    for (auto& g : m_ghosts)
        if (GameObject* go = g.object.get()) Object::Destroy(go);
    m_ghosts.clear();
}

void SkeletonGhost::OnEngineActivated() {
    s_active.Add(this);
}

void SkeletonGhost::OnEngineDeactivated() {
    s_active.Remove(this);
}

void SkeletonGhost::UpdateAll() {
    s_active.ForEach([](SkeletonGhost* g) {
        if (g->isEnabledForHooks()) g->Advance(Time::deltaTime());
    });
}

} // namespace engine
