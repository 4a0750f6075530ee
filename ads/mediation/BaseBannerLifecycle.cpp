/*
 * Decides from scene, overrides and view order whether the small banner shows, and leaves the
 * showing itself to subclasses. RefreshForCurrentScene settles visibility and placement, then
 * calls Show or Hide. Show only joins the ordered views; InternalShow runs when
 * OnVisibilityChanged reports the view visible. `should_visible` is the wish, `visible_now` the
 * last state acted on.
 */
#include "ads/mediation/BaseBannerLifecycle.h"

#include "ads/mediation/AdsManager.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/scenes/SceneNames.h"

#include <typeinfo>

namespace KWB::ADS::Core {

BaseBannerLifecycle::BaseBannerLifecycle(AdSize defaultSize) : size(defaultSize) {}

BaseBannerLifecycle::~BaseBannerLifecycle() {
    *m_alive = false;
}

void BaseBannerLifecycle::Init() {
    // A virtual call, which in the constructor would reach this class's version instead of the
    // subclass's; hence the separate step after construction.
    position = GetPositionOnScene("");
    if (engine::Application::isEditor()) {
        // The posted call holds a plain `this`, so it first checks the flag, which the destructor
        // clears. An object destroyed before the next frame is not touched.
        std::weak_ptr<bool> alive = m_alive;
        NextFrameCall::Add([this, alive] {
            if (auto a = alive.lock(); a && *a) RefreshForCurrentScene();
        });
    }
}

std::string BaseBannerLifecycle::ClassName() const {
    return SceneManagement::SceneNames::ClassName(typeid(*this));
}

bool BaseBannerLifecycle::Equals(const IOrderedView& other) const {
    return typeid(*this) == typeid(other);
}

std::size_t BaseBannerLifecycle::GetHashCode() const {
    // Built from the same type identity as Equals, so equal lifecycles have equal hashes.
    return typeid(*this).hash_code();
}

AdPosition BaseBannerLifecycle::GetPositionOnScene(const std::string&) {
    return AdPosition::Bottom_Centered;
}

AdSize BaseBannerLifecycle::GetSizeOnScene(const std::string&) {
    return AdSize::Standard_banner_320x50();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition pos, AdSize size_) {
    // Three states in one int: 0 leaves the decision to the scene's rule, 1 forces the banner on,
    // -1 forces it off.
    allow_next_show = !visible ? 0 : *visible ? 1 : -1;
    next_show_pos = pos;
    next_show_size = size_;
    AdsManager::Log(ClassName() + " Set Behaviour overrides to Visible " +
                    (!visible   ? "undefined"
                     : *visible ? "True"
                                : "False") +
                    " pos: " + engine::EnumName(pos) + " size: " + size_.ToString());
}

void BaseBannerLifecycle::ResetOverride() {
    allow_next_show = 0;
    next_show_pos = AdPosition::Undefined;
    next_show_size = AdSize(0, 0);
    AdsManager::Log(ClassName() + " Reset behaviour overrides");
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    if (!IsInternalEnabled()) {
        AdsManager::Log(ClassName() + " Hidden because Internal manager are Disabled!");
        // Returns before ResetOverride, so overrides set while the back-end is disabled stay
        // pending for a later refresh.
        return;
    }
    if (engine::Application::isMobilePlatform() || engine::Application::isEditor()) {
        const std::string name = engine::SceneManager::GetActiveScene().name();
        if (IsVisible(name)) {
            const AdPosition pos =
                next_show_pos != AdPosition::Undefined ? next_show_pos : GetPositionOnScene(name);
            AdsManager::Log(ClassName() + " Visible on Scene " + name + " with position " +
                            engine::EnumName(pos));
            // Stores the placement before Show can lead to InternalShow. An override size becomes
            // the current size and outlives the reset below, whereas the position is taken from
            // the scene again at the next refresh.
            Refresh(pos, next_show_size != AdSize(0, 0) ? next_show_size : size);
            Show();
        } else {
            Hide();
        }
    } else {
        AdsManager::Log(ClassName() + " Hidden because current runtime platform not supported!");
    }
    ResetOverride();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) {
    // A forced show wins over both the scene's rule and the exclusion of "InitScene".
    if (allow_next_show > 0) return true;
    if (allow_next_show < 0) {
        AdsManager::Log(ClassName() +
                        " Hidden because the behavior is overridden for the current one shown!");
        return false;
    }
    if (scene_name != "InitScene" && IsVisibleOnScene(scene_name)) return true;
    AdsManager::Log(ClassName() + " Hidden because Scene " + scene_name + " in black list!");
    return false;
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) {
    return next_show_pos != AdPosition::Undefined ? next_show_pos : GetPositionOnScene(scene_name);
}

bool BaseBannerLifecycle::Refresh(AdPosition ad_pos, AdSize ad_size) {
    bool changed = false;
    if (ad_pos != AdPosition::Undefined && ad_pos != position) {
        position = ad_pos;
        changed = true;
    }
    if (ad_size != AdSize(0, 0) && ad_size != size) {
        size = ad_size;
        return true;
    }
    return changed;
}

void BaseBannerLifecycle::Show() {
    // Set even when the back-end is disabled, so ShouldVisible reports the wish rather than what
    // is on screen.
    should_visible = true;
    if (!IsInternalEnabled()) return;
    // The stack keeps a shared lifecycle alive while it holds it.
    if (auto self = weak_from_this().lock())
        OrderedViewsManager::AddView(std::shared_ptr<IOrderedView>(self, this), GetVisibleOrder());
    else
        OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
    // Both flags are cleared before leaving the stack, so an OnVisibilityChanged call caused by
    // the removal is ignored and InternalHide runs from here alone.
    visible_now = false;
    should_visible = false;
    OrderedViewsManager::RemoveView(this);
    InternalHide();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Repeated reports of the same state are dropped, so InternalShow and InternalHide follow real
    // changes only.
    if (!should_visible || visible == visible_now) return;
    visible_now = visible;
    if (visible) {
        InternalShow();
    } else {
        AdsManager::Log(ClassName() + " Hidden because found view with higher order!");
        InternalHide();
    }
}

} // namespace KWB::ADS::Core
