/*
 * Keeps the shared list of active raycasters: activation adds one, deactivation or destruction
 * removes it, and all() returns a copy, so the list itself may change during a caller's loop.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/ActiveList.h"
#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {
ActiveList<BaseRaycaster> s_raycasters;
const bool s_reset = StaticReset::Register([] { s_raycasters.Clear(); });
} // namespace

BaseRaycaster::~BaseRaycaster() {
    s_raycasters.Remove(this);
}

void BaseRaycaster::OnEngineActivated() {
    (void)s_reset;
    s_raycasters.Add(this);
}

void BaseRaycaster::OnEngineDeactivated() {
    s_raycasters.Remove(this);
}

std::vector<BaseRaycaster*> BaseRaycaster::all() {
    return s_raycasters.items();
}

} // namespace engine
