/*
 * Lists the collider with Physics while it is active; the destructor removes it too, so no dead
 * pointer stays behind.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine {

Collider::~Collider() {
    Physics::activeColliders().Remove(this);
}

void Collider::OnEngineActivated() {
    Physics::activeColliders().Add(this);
}

void Collider::OnEngineDeactivated() {
    Physics::activeColliders().Remove(this);
}

} // namespace engine
