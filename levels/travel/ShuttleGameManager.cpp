/*
 * Runs the space level around one progress tween. Start shows the right shuttle and sets the bar
 * moving; a full bar or an outside call leads to GameOver, which stops the tween and rates the
 * level by the value left in the slider. The shuttle and the gun read isGameEnded to ignore hits
 * and taps afterwards, so Start has to clear it before play.
 */
#include "levels/travel/ShuttleGameManager.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/menus/AudioManagerLight.h"
#include "levels/travel/LevelProgress.h"
#include "levels/travel/SpaceMeteors.h"
#include "levels/travel/TravelNames.h"

#include <string>

namespace {

constexpr const char* kLevel = "Playground_Space";

void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& list) {
    for (const auto& p : list)
        if (p) p->Play();
}

} // namespace

void ShuttleGameManager::Start() {
    KWB::AnalyticsManager::Log(kLevel, "Start level");
    const int n = engine::Random::Range(1, 4);
    KWB::Audio::AudioControllerBase::PlayMusic("Loop " + std::to_string(n) + " song", 1, true);
    KWB::Audio::AudioControllerBase::SetMusicVolume(0.5f, false);
    if (C_Game_Controller* g = C_Game_Controller::Instance()) currentHero = g->currentHero;
    const std::string hero(engine::EnumName(currentHero));
    // Objects are matched by name against the enum's text, so a renamed shuttle would stay hidden
    // and Hero unset. Without a game controller the default currentHero is used.
    for (const auto& s : Heroes_)
        if (s && s->name() == hero) {
            s->SetActive(true);
            Hero = s;
        }
    if (sliderImg)
        if (auto s = travel::SpriteNamed(heroesImage, hero)) sliderImg->sprite(s);
    healSpawned = false;
    showedTimes = 0;
    isGameEnded = false;
    if (slider) {
        engine::Slider* bar = slider.get();
        engine::Ref<ShuttleGameManager> self(this);
        // Runs from the slider's present value, so gameTime covers whatever part of the bar is
        // left. The completion checks self because the manager may be gone by then.
        progressBar = GameTweens::Join(engine::tween::Value(
                                           bar, [bar] { return bar->value(); },
                                           [bar](float v) { bar->value(v); }, 1.f, gameTime))
                          .WithEase(engine::tween::Ease::Linear)
                          .OnComplete([self] {
                              if (self) self->GameOver();
                          });
    }
    KWB::AudioController::PlaySound("landing", KWB::StreamGroup::FX, 0.2f, true);
}

void ShuttleGameManager::GameOver() {
    // Once: a hit on the wreck must not count the stars and show the panel again.
    if (isGameEnded) return;
    KWB::AnalyticsManager::Log(kLevel, "Finish level");
    KWB::Audio::AudioControllerBase::StopSound("landing");
    isGameEnded = true;
    if (meteorSpawner) meteorSpawner->StopSpawn();
    progressBar.Kill();
    engine::Log::Info("<color=black>PointOnMap.SetLevelDone(СalcStars());</color>");
    if (levelProgress) {
        levelProgress->SetStars(CalcStars());
        levelProgress->ShowPanel();
    } else {
        // The result is dropped, but the call still sets the ending flag and plays the result
        // sound.
        CalcStars();
    }
    for (const char* tag : {"Sputnik", "Box"})
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag))
            engine::Object::Destroy(o);
}

// The test for 1 is exact: a wreck at 0.99 gives 2 stars. With a 60 s bar starting at 0, a wreck
// at 45 s reads 0.75 and gives 2, one at 15 s reads 0.25 and gives 1. A missing slider counts as
// 0.
int ShuttleGameManager::CalcStars() {
    const float v = slider ? slider->value() : 0;
    C_Game_Controller* g = C_Game_Controller::Instance();
    if (v == 1) {
        if (audioManager) audioManager->Win();
        if (g) g->timelEnd = true;
        return 3;
    }
    if (g) g->fuelEnd = true;
    if (v >= 0.5f) {
        if (audioManager) audioManager->Lose();
        return 2;
    }
    return 1;
}

// A band is used because the moving bar may step over exactly 0.5. On a 60 s bar it lasts 1.2 s,
// and each call within it plays the particles again.
void ShuttleGameManager::Action() {
    const float v = slider ? slider->value() : 0;
    if (v >= 0.5f && v <= 0.52f) PlayAll(second);
    if (v == 1) PlayAll(third);
}

void ShuttleGameManager::ExitLevel() {
    KWB::AnalyticsManager::Log(kLevel, "Left level");
}
