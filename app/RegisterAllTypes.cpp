#include "app/RegisterAllTypes.h"

#include "ads/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "levels/RegisterTypes.h"

namespace app {

void RegisterAllTypes() {
    KWB::ADS::RegisterTypes();
    RegisterGameTypes();
    RegisterLevelTypes();
}

} // namespace app
