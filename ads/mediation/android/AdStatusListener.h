#pragma once
// The proxy of the SDK's status listener. The SDK calls onAdStatusChanged on its own thread; the proxy posts
// one step to the next-frame queue, which parses the record and raises the ads manager's status event.
#include "engine/android/JavaObject.h"
#include "engine/android/JavaProxy.h"

#include <memory>
#include <string>

namespace KWB::ADS::Android {

class AdStatusListener : public engine::android::JavaProxy {
public:
    explicit AdStatusListener(std::shared_ptr<engine::android::JavaObject> bridge);
    engine::android::Value Invoke(const std::string& method,
                                  const std::vector<engine::android::Value>& args) override;

    /// Any thread: posts the main-thread step.
    void onAdStatusChanged(const std::string& statusData);
    /// The posted step (main thread): parse, set the bridge, raise; a failure is logged and dropped.
    static void RaiseStatus(const std::string& statusData,
                            const std::shared_ptr<engine::android::JavaObject>& bridge);

    /// The SDK's bridge object.
    std::shared_ptr<engine::android::JavaObject> bridge;
};

} // namespace KWB::ADS::Android
