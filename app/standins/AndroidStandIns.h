#pragma once
// The `--platform android` stand-ins: registers the plugin classes and the ad SDK's classes.
#include "app/standins/CasBridgeStandIn.h"

namespace app {

/// Registers every Android stand-in with engine::android::JavaBridge.
void RegisterAndroidStandIns(const CasStandInOptions& adOptions = {});

} // namespace app
