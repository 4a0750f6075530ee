#pragma once
// How a scene transition covers the screen.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace KWB {

enum class TransitionMethod : std::int32_t {
    Default = 0, ///< the settings' transition_method
    Tween = 1,   ///< a timed fade
    None = 2,    ///< no fade: both durations 0
};

ENGINE_ENUM_NAMES(TransitionMethod, {TransitionMethod::Default, "Default"},
                  {TransitionMethod::Tween, "Tween"}, {TransitionMethod::None, "None"})

namespace SceneManagement {
using KWB::TransitionMethod;
}

} // namespace KWB
