#pragma once
// A button that plays the current scene again through a normal transition; the game state is left as it is.
#include "framework/ui/ButtonClickHandler.h"

class RestartButton : public KWB::ButtonClickHandler {
public:
    void OnButtonClick() override;
};
