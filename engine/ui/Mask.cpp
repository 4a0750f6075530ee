/*
 * Reports a structure change to UiSystem when a mask activates or deactivates.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Mask::OnEngineActivated() {
    UiSystem::StructureChanged();
}

void Mask::OnEngineDeactivated() {
    UiSystem::StructureChanged();
}

} // namespace engine
