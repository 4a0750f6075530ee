#pragma once
// The game's pause (not the framework's): the pause slider's button toggles it; paused means game time 0 and
// all sound paused. A manager disabled or destroyed while paused releases its pause (time 1, sound on), so a
// scene change never leaves the game frozen.
#include "engine/core/Behaviour.h"

class PauseManager : public engine::Behaviour {
public:
    static PauseManager* Instance;
    bool isGamePaused = false;
    bool isPauseInProgress = false;

    void Pause();
    bool IsPauseOn() const { return isGamePaused; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
