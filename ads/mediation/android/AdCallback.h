#pragma once
// Proxies of the SDK's full-screen ad callback. The SDK calls them on its own threads; each only posts its
// work to the next-frame queue (the ads manager's step before the facade's) and may write an error line.
#include "engine/android/JavaProxy.h"

#include <string>

namespace KWB::ADS::Android {

class AdCallback : public engine::android::JavaProxy {
public:
    AdCallback();
    /// Dispatches the SDK's calls to the operations below; an unknown method throws JavaException.
    engine::android::Value Invoke(const std::string& method,
                                  const std::vector<engine::android::Value>& args) override;

    virtual void onClicked() {}
    virtual void onClosed() {}
    virtual void onComplete() {}
    virtual void onShowFailed(const std::string& message) { (void)message; }
    virtual void onShown(const std::shared_ptr<engine::android::JavaObject>& ad) { (void)ad; }
};

class InterstitialAdCallback : public AdCallback {
public:
    void onClosed() override;
    void onShowFailed(const std::string& message) override;
};

class RewardedAdCallback : public AdCallback {
public:
    void onClosed() override;
    void onComplete() override;
    void onShowFailed(const std::string& message) override;
};

} // namespace KWB::ADS::Android
