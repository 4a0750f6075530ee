/*
 * Passes the `pause` value set on the button to PauseManager.
 */
#include "framework/ui/PauseButton.h"

#include "framework/core/PauseManager.h"

namespace KWB {

void PauseButton::OnButtonClick() {
    PauseManager::SetPause(pause);
}

} // namespace KWB
