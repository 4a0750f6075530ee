#pragma once
#include "framework/ui/ButtonClickHandler.h"

namespace KWB {

/// A button that sets the player's pause to `pause`.
class PauseButton : public ButtonClickHandler {
public:
    bool pause = false;
    void OnButtonClick() override;
};

} // namespace KWB
