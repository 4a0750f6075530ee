#include "engine/ui/BaseRaycaster.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<BaseRaycaster*> s_raycasters;
const bool s_reset = StaticReset::Register([] { s_raycasters.clear(); });
} // namespace

BaseRaycaster::~BaseRaycaster() {
    std::erase(s_raycasters, this);
}

void BaseRaycaster::OnEngineActivated() {
    (void)s_reset;
    if (m_listed) return;
    m_listed = true;
    s_raycasters.push_back(this);
}

void BaseRaycaster::OnEngineDeactivated() {
    m_listed = false;
    std::erase(s_raycasters, this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::all() {
    return s_raycasters;
}

} // namespace engine
