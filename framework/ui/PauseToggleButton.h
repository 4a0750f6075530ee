#pragma once
#include "framework/ui/ButtonClickHandler.h"

namespace KWB {

/// A button that toggles the player's pause.
class PauseToggleButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};

} // namespace KWB
