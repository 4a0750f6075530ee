/*
 * Puts the rate-me dialog between two scenes: CanBeShown decides, OnShow subscribes to the closing
 * and marks the dialog as shown, and OnCloseDialog goes on to the suspended scene. Subclasses can
 * narrow the conditions or react to the showing through virtual hooks, which by default allow it
 * and do nothing.
 */
#include "ads/rateme/RataMeBaseOffer.h"

#include "ads/rateme/RateMeModule.h"
#include "engine/platform/Application.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace RateMePlugin {

bool RataMeBaseOffer::IsEmpty() {
    if (engine::Application::isEditor() ||
        engine::Application::platform() == engine::RuntimePlatform::Android)
        return SceneOfferBase::IsEmpty();
    return true;
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

KWB::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnCloseDialog};
    // forse skips the interval and network checks, which leaves the rating counters tested in
    // CanBeShown as the module's limit; load_scene only marks the state and creates no panel.
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

bool RataMeBaseOffer::ExtraConditions(const std::string&, const std::string&) {
    return true;
}
void RataMeBaseOffer::OnShowDialog(const std::string&, const std::string&) {}
bool RataMeBaseOffer::IsCanBeShown(const std::string&) {
    return true;
}

void RataMeBaseOffer::OnCloseDialog(bool) {
    // Each showing subscribes once, so without this the next closing would run the handler more
    // than once.
    RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnCloseDialog};
    KWB::SceneManagement::SceneLoaderBase::SwitchToScene(
        KWB::SceneManagement::SceneLoaderBase::GetSuspendedSceneName(), -1, engine::LoadSceneMode::Single);
}

} // namespace RateMePlugin
