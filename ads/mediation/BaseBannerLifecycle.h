#pragma once
// What the ads manager asks of the installed banner lifecycle.
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"

namespace KWB::ADS::Core {

class BaseBannerLifecycle {
public:
    virtual ~BaseBannerLifecycle() = default;
    /// Stores a new position or size (Undefined and (0, 0) keep them); true when something changed.
    virtual bool Refresh(AdPosition ad_pos, AdSize ad_size) = 0;
    /// Applies the rules of the active scene.
    virtual void RefreshForCurrentScene() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The banner is on screen as far as the lifecycle knows.
    virtual bool IsVisible() const = 0;
    virtual bool ShouldVisible() const = 0;
    virtual AdPosition GetPosition() const = 0;
    /// The pending override size when set, else the current size.
    virtual AdSize GetSize() const = 0;
};

} // namespace KWB::ADS::Core
