/*
 * Runs the star panel as one coroutine. SetStars stores the count, ShowPanel refuses a zero count
 * and otherwise starts panel, which moves the display out and the panel in, reveals the stars one
 * by one and finally invokes onComplete. SetStars therefore has to be called before ShowPanel.
 */
#include "levels/travel/LevelProgress.h"

#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioHandler.h"
#include "game/flow/GameTweens.h"

#include <string>

namespace {

/// A rectangle to world height `y`: the layout places it from its anchored position, so that is tweened by
/// the same distance in the parent's units.
engine::tween::Tween MoveWorldY(engine::RectTransform* r, float y, float seconds) {
    const engine::Transform* p = r->parent();
    const float unit = p ? p->lossyScale().y : 1;
    // The world distance is divided by the parent's scale. With scale 0.5, anchored y 20, world y
    // 10 and target 0, the end is 20 + (0 - 10) / 0.5 = 0. A zero scale counts as 1 to avoid
    // dividing by zero.
    const float end = r->anchoredPosition().y + (y - r->position().y) / (unit != 0 ? unit : 1);
    return GameTweens::Join(
        engine::tween::Tweens::To<float>([r] { return r->anchoredPosition().y; },
                                         [r](float v) {
                                             // x is read afresh on each step, so a sideways change
                                             // made during the tween is kept.
                                             r->anchoredPosition({r->anchoredPosition().x, v});
                                         },
                                         end, seconds)
            .WithTarget(r));
}

} // namespace

void LevelProgress::Awake() {
    instance = this;
}

void LevelProgress::OnDestroy() {
    // A newer panel may have taken the slot already; only the current holder clears it.
    if (instance.get() == this) instance.reset();
}

void LevelProgress::SetStars(int stars_) {
    starsCount = stars_;
    engine::Log::Info("<color=black>MapProgressController.SetSceneCompleted(stars</color>");
    engine::Log::Info("<color=blue>Сохраняем звёзды </color>" + std::to_string(stars_));
}

void LevelProgress::ShowPanel() {
    // On this path the coroutine never starts, so onComplete is not raised either.
    if (starsCount == 0) {
        engine::Log::Warning("'StarsCount' is null. Call 'SetStars' method in the end of scene");
        return;
    }
    StartCoroutine(panel(starsCount));
}

// The count is passed by value, so a later SetStars does not change a running panel. With 3 stars
// they appear at 1.5, 2 and 2.5 s, and onComplete follows at 5.5 s.
engine::Routine LevelProgress::panel(int count) {
    for (const auto& r : objectToHide)
        if (r)
            GameTweens::Join(engine::tween::MoveY(r.get(), 10, 0.5f)).WithEase(engine::tween::Ease::InBack);
    if (blocker) blocker->SetActive(true);
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform()))
        MoveWorldY(own, 0, 1).WithEase(engine::tween::Ease::InOutBack);
    else
        GameTweens::Join(engine::tween::MoveY(transform(), 0, 1)).WithEase(engine::tween::Ease::InOutBack);
    // As long as the panel's slide, so no star appears before the panel is in place.
    co_await engine::WaitForSeconds(1);
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(0.5f);
        KWB::Audio::AudioControllerBase::Play("ракетки за пройденый уровень").Start();
        const auto at = static_cast<std::size_t>(i);
        // More stars than pictures or fireworks: the extra ones show nothing.
        if (at < stars.size() && stars[at])
            GameTweens::Join(engine::tween::Scale(stars[at].get(), engine::Vector3{1, 1, 1}, 0.5f))
                .WithEase(engine::tween::Ease::OutElastic);
        if (at < fireworks.size() && fireworks[at]) fireworks[at]->Play();
    }
    co_await engine::WaitForSeconds(3);
    onComplete.Invoke();
}
