#pragma once
// The scene's input module; the event system reads engine::Input itself, so this only marks the object.
#include "engine/core/Behaviour.h"

namespace engine {

class StandaloneInputModule : public Behaviour {};

} // namespace engine
