#include "app/RegisterAllTypes.h"

#include "ads/RegisterTypes.h"
#include "game/RegisterTypes.h"

namespace app {

void RegisterAllTypes() {
    KWB::ADS::RegisterTypes();
    RegisterGameTypes();
}

} // namespace app
