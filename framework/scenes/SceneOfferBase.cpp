/*
 * Decides whether an offer steps into a scene change, and redirects the loader to the offer's own
 * scene when it does. TryShow makes the decision and calls OnShow, which replaces the loader's
 * target. A later change away from the offer scene comes back through TryShow to OnClose, which
 * stamps last_show_time. The interval therefore counts from leaving the offer scene, not from
 * entering it.
 */
#include "framework/scenes/SceneOfferBase.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneNames.h"

#include <algorithm>

namespace KWB::SceneManagement {

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene_) {
    std::optional<std::string> own = OfferScene();
    if (own && target_scene_ == *own) {
        SceneLoaderBase::LogMessage("You can't call transition to " + *own +
                                        "! You must configure offer handler in CustomSettings scripts.",
                                    true);
        return OfferReply::Skipped;
    }
    // Tested before the same-scene and interval checks, so that leaving the offer scene reaches
    // OnClose whatever the interval says.
    if (own && current_scene == *own) return OnClose();
    if (!allowOnSameScene && current_scene == target_scene_) return OfferReply::Skipped;
    // With the default interval and a close at 300, the offer stays quiet up to and including 420.
    // The initial lowest() value lets the first offer through without a wait.
    if (engine::Time::time() > last_show_time + Interval(current_scene) && CanBeShown(current_scene))
        return OnShow(current_scene);
    return OfferReply::Skipped;
}

bool SceneOfferBase::IsEmpty() {
    return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    if (engine::Reachability::internetReachability() == engine::NetworkReachability::NotReachable)
        return false;
    auto list = ScenesList();
    // A missing list counts as no match, so the offer is not shown.
    return list && std::find(list->begin(), list->end(), current_scene) != list->end();
}

float SceneOfferBase::Interval(const std::string&) {
    return default_interval;
}

OfferReply SceneOfferBase::OnShow(const std::string&) {
    SceneLoaderBase::SetTargetScene(OfferScene().value_or(""));
    return OfferReply::ShownNoAds;
}

OfferReply SceneOfferBase::OnClose() {
    last_show_time = engine::Time::time();
    return OfferReply::Skipped;
}

std::string SceneOfferBase::target_scene() const {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    return engine::Time::time() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::optional<std::string>& name) {
    // The build lookup comes last, so a missing, empty or "None" name is refused without reaching
    // its log message.
    return !name || name->empty() || *name == "None" || !SceneExistInBuild(*name);
}

bool SceneOfferBase::IsInvalidScenesList(const std::optional<std::vector<std::string>>& list) {
    return !list || list->empty();
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
    // In the editor outside play mode each name counts as present, and the build list is not
    // asked.
    if (engine::Application::isEditor() && !engine::Application::isPlaying()) return true;
    if (engine::SceneManager::IsInBuild(scene_name)) return true;
#ifndef NDEBUG
    SceneLoaderBase::LogMessage(SceneNames::ClassName(typeid(*this)) + ": scene " +
                                    OfferScene().value_or("") +
                                    " in build not found and offer logic is disabled.",
                                true);
#endif
    return false;
}

} // namespace KWB::SceneManagement
