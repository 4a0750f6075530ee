/*
 * Flips the pause through PauseManager and keeps no state itself.
 */
#include "framework/ui/PauseToggleButton.h"

#include "framework/core/PauseManager.h"

namespace KWB {

void PauseToggleButton::OnButtonClick() {
    PauseManager::TogglePause();
}

} // namespace KWB
