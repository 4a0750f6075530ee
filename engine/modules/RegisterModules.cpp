#include "engine/modules/RegisterModules.h"

namespace engine {

void RegisterModules() {}

} // namespace engine
