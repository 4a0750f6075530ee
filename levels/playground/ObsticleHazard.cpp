/*
 * Looks up the hazard of one kind on an object, returning the first match or null.
 */
#include "levels/playground/ObsticleHazard.h"

#include "engine/core/GameObject.h"

ObsticleHazard* ObsticleHazard::On(const engine::Component* where, Kind k) {
    if (!where) return nullptr;
    for (ObsticleHazard* h : where->GetComponents<ObsticleHazard>())
        if (h->kind() == k) return h;
    return nullptr;
}
