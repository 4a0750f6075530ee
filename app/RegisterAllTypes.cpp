/*
 * Calls the four layers' registration lists in a fixed order, the ads first and the fights last.
 */
#include "app/RegisterAllTypes.h"

#include "ads/RegisterTypes.h"
#include "fights/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "levels/RegisterTypes.h"

namespace app {

void RegisterAllTypes() {
    KWB::ADS::RegisterTypes();
    RegisterGameTypes();
    RegisterLevelTypes();
    RegisterFightTypes();
}

} // namespace app
