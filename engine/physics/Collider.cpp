#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine {

Collider::~Collider() {
    if (m_listed) std::erase(Physics::activeColliders(), this);
}

void Collider::OnEngineActivated() {
    if (!m_listed) Physics::activeColliders().push_back(this);
    m_listed = true;
}

void Collider::OnEngineDeactivated() {
    if (m_listed) std::erase(Physics::activeColliders(), this);
    m_listed = false;
}

} // namespace engine
