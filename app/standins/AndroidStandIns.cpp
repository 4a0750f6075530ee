#include "app/standins/AndroidStandIns.h"

#include "app/standins/PluginStandIns.h"

namespace app {

void RegisterAndroidStandIns(const CasStandInOptions& adOptions) {
    PluginStandIns::Register();
    CasBridgeStandIn::Register(adOptions);
}

} // namespace app
