#pragma once
// An empty component kept for scene data.
#include "engine/core/Behaviour.h"

namespace Scripts_Marlovane::Debuging {

class CustomConsole : public engine::Behaviour {};

} // namespace Scripts_Marlovane::Debuging
