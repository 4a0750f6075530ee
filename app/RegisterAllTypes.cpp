#include "app/RegisterAllTypes.h"

#include "ads/RegisterTypes.h"
#include "game/RegisterTypes.h"

namespace gorva {

void RegisterAllTypes() {
    KWB::ADS::RegisterTypes();
    RegisterGameTypes();
}

} // namespace gorva
