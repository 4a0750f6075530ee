#pragma once
// When the small banner is on screen and where. It follows the screen fade (hidden as the screen darkens,
// the scene's rule once it is fully visible), takes one-shot overrides for the next scene refresh, and while
// it is wanted sits at the bottom of the ordered views, so that any dialog above hides it. Two lifecycles are
// equal when they are of exactly the same class. Make them with Make<T>() (or
// SmallBannerAdLifecycle::Create): the position of the empty scene is asked of the finished object.
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/core/IFadeCallbackReceiver.h"
#include "framework/core/IOrderedView.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>

namespace KWB::ADS::Core {

class BaseBannerLifecycle : public IFadeCallbackReceiver,
                            public IOrderedView,
                            public std::enable_shared_from_this<BaseBannerLifecycle> {
public:
    /// Makes a lifecycle, then sets its position from GetPositionOnScene("") and, in a development run, posts
    /// a scene refresh to the next frame.
    template <class T, class... A> static std::shared_ptr<T> Make(A&&... args) {
        auto p = std::make_shared<T>(std::forward<A>(args)...);
        p->Init();
        return p;
    }

    explicit BaseBannerLifecycle(AdSize defaultSize);
    ~BaseBannerLifecycle() override;

    int allow_next_show = 0;
    AdPosition next_show_pos = AdPosition::Undefined;
    AdSize next_show_size;
    bool visible_now = false;
    bool should_visible = false;
    AdPosition position = AdPosition::Bottom_Centered;
    AdSize size;

    bool Equals(const IOrderedView& other) const override;
    std::size_t GetHashCode() const;

    void OnScreenBeganToGetDark() override { Hide(); }
    void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
    void OnVisibilityChanged(bool visible) override;
    /// Stores a new position or size (Undefined and (0, 0) keep them); true when something changed.
    virtual bool Refresh(AdPosition ad_pos, AdSize ad_size);
    virtual bool InternalShow() = 0;
    virtual void InternalHide() = 0;
    /// Whether the back-end serves banners at all.
    virtual bool IsInternalEnabled() = 0;
    virtual bool IsVisibleOnScene(const std::string& scene_name) = 0;
    virtual int GetVisibleOrder() { return INT_MIN; }
    virtual AdPosition GetPositionOnScene(const std::string& scene_name);
    /// A hook for subclasses; the scene refresh keeps the current size.
    virtual AdSize GetSizeOnScene(const std::string& scene_name);

    /// One-shot overrides for the next scene refresh (absent visibility: the scene's rule).
    void OverrideSettings(std::optional<bool> visible = std::nullopt, AdPosition pos = AdPosition::Undefined,
                          AdSize size_ = AdSize(0, 0));
    void ResetOverride();
    void RefreshForCurrentScene();
    /// Marks the banner as wanted and joins the view stack (when the back-end serves banners).
    void Show();
    /// Takes the banner off at once and leaves the view stack.
    void Hide();
    bool IsVisible() const { return visible_now; }
    bool ShouldVisible() const { return should_visible; }
    bool IsVisible(const std::string& scene_name);
    AdPosition GetPosition() const { return position; }
    AdPosition GetPosition(const std::string& scene_name);
    /// The pending override size when set, else the current size.
    AdSize GetSize() const { return next_show_size != AdSize(0, 0) ? next_show_size : size; }
    AdSize GetSize(const std::string&) const { return GetSize(); }

protected:
    /// The runtime class name that starts the log lines.
    std::string ClassName() const;

private:
    void Init();
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace KWB::ADS::Core
