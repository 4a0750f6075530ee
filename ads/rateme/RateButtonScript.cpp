/*
 * Passes clicks of the rate button to a static event that RateMeModule handles. When stars count,
 * OnEnable locks the button and subscribes to star clicks, a star unlocks it through OnStar, and
 * OnDisable unsubscribes.
 */
#include "ads/rateme/RateButtonScript.h"

#include "ads/rateme/RateMeModule.h"
#include "ads/rateme/StarScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"

namespace RateMePlugin {

namespace {
engine::Event<> s_onRateClicked;
const bool s_reset = engine::StaticReset::Register([] { s_onRateClicked.Clear(); });
} // namespace

engine::Event<>& RateButtonScript::OnRateClicked() {
    return s_onRateClicked;
}

void RateButtonScript::Awake() {
    btn = GetComponent<engine::Button>();
    if (engine::Button* b = btn.get()) b->onClick().AddListener({this, &RateButtonScript::OnClick});
}

void RateButtonScript::OnEnable() {
    if (ignoreStars) return;
    if (engine::Button* b = btn.get()) b->interactable(false);
    StarScript::OnStarClicked() += {this, &RateButtonScript::OnStar};
    if (engine::Animator* a = animator.get()) a->enabled(false);
}

void RateButtonScript::OnDisable() {
    // The test mirrors OnEnable, so ignoreStars must not be switched on while the component is
    // enabled, or the subscription would be left behind.
    if (!ignoreStars) StarScript::OnStarClicked() -= {this, &RateButtonScript::OnStar};
}

void RateButtonScript::OnStar(bool, float) {
    if (engine::Button* b = btn.get()) b->interactable(true);
    if (engine::Animator* a = animator.get()) a->enabled(true);
}

void RateButtonScript::OnClick() {
    // Set before the event is raised, because RateMeModule::OnRateClicked reads this flag to
    // choose between a positive and a negative answer.
    if (ignoreStars) RateMeModule::positive(true);
    engine::Button* b = btn.get();
    if (b && b->interactable() && !s_onRateClicked.empty()) s_onRateClicked.Raise();
}

} // namespace RateMePlugin
