#include "levels/travel/LevelProgress.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioHandler.h"
#include "game/flow/GameTweens.h"

#include <string>

void LevelProgress::Awake() {
    instance = this;
}

void LevelProgress::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void LevelProgress::SetStars(int stars_) {
    starsCount = stars_;
    engine::Log::Info("<color=black>MapProgressController.SetSceneCompleted(stars</color>");
    engine::Log::Info("<color=blue>Сохраняем звёзды </color>" + std::to_string(stars_));
}

void LevelProgress::ShowPanel() {
    if (starsCount == 0) {
        engine::Log::Warning("'StarsCount' is null. Call 'SetStars' method in the end of scene");
        return;
    }
    StartCoroutine(panel(starsCount));
}

engine::Routine LevelProgress::panel(int count) {
    for (const auto& r : objectToHide)
        if (r)
            GameTweens::Join(engine::tween::MoveY(r.get(), 10, 0.5f)).WithEase(engine::tween::Ease::InBack);
    if (blocker) blocker->SetActive(true);
    GameTweens::Join(engine::tween::MoveY(transform(), 0, 1)).WithEase(engine::tween::Ease::InOutBack);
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
