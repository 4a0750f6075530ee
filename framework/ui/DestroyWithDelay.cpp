/*
 * Hands the delay to the engine's timed destroy, reading `seconds` at the moment of the call.
 */
#include "framework/ui/DestroyWithDelay.h"

#include "engine/core/GameObject.h"

namespace KWB::Utility {

void DestroyWithDelay::OnStart() {
    engine::Object::Destroy(gameObject(), seconds);
}

} // namespace KWB::Utility
