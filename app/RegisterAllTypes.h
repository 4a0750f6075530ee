#pragma once

namespace app {

/// The one list of the executable's layers: every layer's registration list, each calling the lists it builds
/// on. The game and the whole-game tests start with it, so a type added to its layer's list is known to both.
void RegisterAllTypes();

} // namespace app
