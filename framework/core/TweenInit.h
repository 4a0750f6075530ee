#pragma once
// The tween library's start-up hook and the framework pause of all tweens. Our tween library never recycles
// tweens, always holds weak handles to targets (its safe mode) and grows as needed, so only the pause
// subscription is left to set up.
#include "engine/animation/Tween.h"

#include <optional>
#include <vector>

namespace KWB {

class TweenInit {
public:
    /// Start-up hook: follows PauseManager::OnPause.
    static void InitDefault();
    /// Pausing pauses every tween and remembers the paused ones; resuming plays the remembered ones.
    static void OnPause(bool paused);
    /// The tweens the last pause stopped (also those paused before it), or none.
    static const std::optional<std::vector<engine::tween::Tween>>& paused_tweens();
};

} // namespace KWB
