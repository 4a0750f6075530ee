#pragma once
// How a scene transition covers the screen.
#include "engine/core/EnumNames.h"

namespace KWB {

enum class TransitionMethod : int {
    Default = 0, ///< the settings' transition_method
    Tween = 1,   ///< a timed fade
    None = 2,    ///< no fade
};

ENGINE_ENUM_NAMES(TransitionMethod, {TransitionMethod::Default, "Default"}, {TransitionMethod::Tween, "Tween"},
                  {TransitionMethod::None, "None"})

} // namespace KWB
