#pragma once
// The banner lifecycle of the facade's small banner. Create() installs it in the ads manager (in place of the
// previous one) and in the fade service; only the installed lifecycle can show a banner. Every scene shows it
// ("InitScene" excepted); a smart size is taken as 320 x 50.
#include "ads/mediation/BaseBannerLifecycle.h"

namespace KWB::ADS::Core {

class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    /// Makes the lifecycle and installs it. @warning Use this, never a bare constructor, for an installed
    /// one.
    template <class T = SmallBannerAdLifecycle, class... A> static std::shared_ptr<T> Create(A&&... args) {
        auto p = Make<T>(std::forward<A>(args)...);
        Install(p);
        return p;
    }

    SmallBannerAdLifecycle();

    bool IsVisibleOnScene(const std::string& scene_name) override;
    bool Refresh(AdPosition ad_pos, AdSize ad_size) override;
    bool InternalShow() override;
    void InternalHide() override;
    bool IsInternalEnabled() override;

private:
    static void Install(std::shared_ptr<SmallBannerAdLifecycle> lifecycle);
};

} // namespace KWB::ADS::Core
