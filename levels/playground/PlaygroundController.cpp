/*
 * Turns events from the hero and the road vehicles into one shared number, the backdrop's
 * Movespeed, while Update runs the level clock and the gradual slow-down. Handlers that set a
 * speed overwrite that number outright, so the last one to run wins. A hero's Go has no effect
 * until Start has run. The backdrop, the panel manager and the timer image are each checked before
 * use, so a scene may leave them unset.
 */
#include "levels/playground/PlaygroundController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioController.h"
#include "framework/ui/GetScreen.h"
#include "game/data/GD.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/UIController.h"
#include "levels/scenery/ParalaxBackground.h"
#include "levels/travel/AHeroRoadController.h"

#include <string>

engine::Ref<PlaygroundController> PlaygroundController::s_instance;

using Self = PlaygroundController;
using Road = AHeroRoadController;

void PlaygroundController::Awake() {
    KWB::Audio::AudioControllerBase::ReleaseLeaveMusic();
    s_instance = this;
}

void PlaygroundController::OnDestroy() {
    // A newer controller may have taken the slot in its Awake before this one is destroyed, so the
    // slot is cleared only if it still points here. Release goes out afterwards, when Instance()
    // no longer returns this object.
    if (s_instance.get() == this) s_instance.reset();
    Release.Raise();
}

void PlaygroundController::OnEnable() {
    PersonageHero::Stop += CallBack(this, &Self::StopBack);
    PersonageHero::Go += CallBack(this, &Self::KeepGoing);
    PersonageHero::GoFaster += CallBack(this, &Self::SpeedFastSity);
    PersonageHero::Initialized += CallBack(this, &Self::PersonageHero_Initialized);
    Road::SpeadFaster += CallBack(this, &Self::SpeedFast);
    Road::SpeadNormalized += CallBack(this, &Self::SpeadNormal);
    Road::SpeadStop += CallBack(this, &Self::StopBack);
    Road::SpeadWerySlow += CallBack(this, &Self::SpeadWerySlowly);
    Road::StopSpeedBack += CallBack(this, &Self::StopSpeedAndBack);
    Road::SpeadSlowly += CallBack(this, &Self::SpeadSlowForPlaygroundRoad);
    m_vehicleEvents = true;
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed() +=
        CallBack(this, &Self::killGameTweens);
}

void PlaygroundController::OnDisable() {
    PersonageHero::Stop -= CallBack(this, &Self::StopBack);
    PersonageHero::Go -= CallBack(this, &Self::KeepGoing);
    PersonageHero::GoFaster -= CallBack(this, &Self::SpeedFastSity);
    PersonageHero::Initialized -= CallBack(this, &Self::PersonageHero_Initialized);
    dropVehicleEvents();
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed() -=
        CallBack(this, &Self::killGameTweens);
}

// Called from OnDisable and from the first frame of a slow-down, after which no vehicle event can
// change the speed until the next OnEnable subscribes again.
void PlaygroundController::dropVehicleEvents() {
    Road::SpeadFaster -= CallBack(this, &Self::SpeedFast);
    Road::SpeadNormalized -= CallBack(this, &Self::SpeadNormal);
    Road::SpeadStop -= CallBack(this, &Self::StopBack);
    Road::SpeadWerySlow -= CallBack(this, &Self::SpeadWerySlowly);
    Road::StopSpeedBack -= CallBack(this, &Self::StopSpeedAndBack);
    Road::SpeadSlowly -= CallBack(this, &Self::SpeadSlowForPlaygroundRoad);
    m_vehicleEvents = false;
}

void PlaygroundController::killGameTweens() {
    GameTweens::KillAll();
}

void PlaygroundController::Start() {
    initialized = true;
    C_Game_Controller* game = C_Game_Controller::Instance();
    // With no game controller this is false, so the scene counts as a city level and gets a hero
    // and the default speed.
    const bool levelKind =
        game && (game->isFightLevel || game->isRoadLevel || game->isSkyLevel || game->isRoadMylt);
    if (!levelKind) {
        if (game) game->countHintHand = 0; // a hand left showing by an earlier level blocks no later one
        SpawnHero();
        setSpeed(DefaultSpeed);
    }
    // The upper bound is exclusive, so n is 1, 2 or 3.
    const int n = engine::Random::Range(1, 4);
    KWB::Audio::AudioControllerBase::PlayMusic("Loop " + std::to_string(n) + " song", 1, true);
    KWB::Audio::AudioControllerBase::SetMusicVolume(0.5f, false);
}

void PlaygroundController::SpawnHero() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    GD* gd = GD::Instance();
    if (!gd) {
        engine::Log::Error("PlaygroundController: there is no GD; no hero comes");
        return;
    }
    const auto power = static_cast<GD::Powers>(game ? static_cast<int>(game->currentHero) : 0);
    engine::GameObject* hero = gd->GetHero(power);
    CurrentHero = hero;
    if (!hero) {
        engine::Log::Error("PlaygroundController: no hero figure for the current costume");
        return;
    }
    // Placed 3.5 units beyond the left screen edge before activation: a left edge at -9 gives x =
    // -12.5. ShowUp comes last, on an object that is already active.
    hero->transform()->position({KWB::GetScreen::left() - 3.5f, -4.23f, 0});
    hero->transform()->localScale({0.6f, 0.6f, 1});
    hero->SetActive(true);
    if (auto* p = hero->GetComponent<PersonageHero>()) p->ShowUp();
}

void PlaygroundController::Update() {
    // Stands ahead of the stop_timer return, so a slow-down still finishes after the clock has
    // stopped. The step is 0.2 per frame, not per second: from 10 it takes about 50 frames to
    // reach 0, where the value is clamped and the flag cleared.
    if (m_slowingDown) {
        if (!m_slowStarted) {
            m_slowStarted = true;
            if (m_vehicleEvents) dropVehicleEvents();
        }
        if (ParalaxBack) {
            const float s = ParalaxBack->Movespeed - 0.2f;
            ParalaxBack->Movespeed = s > 0 ? s : 0;
            if (s <= 0) m_slowingDown = false;
        } else {
            m_slowingDown = false;
        }
    }
    if (stop_timer) return;
    timercurrent += engine::Time::deltaTime();
    // After 9 of 45 seconds the fill is (45 - 9) / 45 = 0.8.
    if (Timer)
        Timer->fillAmount((static_cast<float>(timeforlevel) - timercurrent) /
                          static_cast<float>(timeforlevel));
    if (timercurrent > static_cast<float>(timeforlevel)) {
        // Set before the listener check, so the end is handled once; with no BossTime listener,
        // the sound stop and the time-end panel are skipped as well.
        stop_timer = true;
        if (BossTime.empty()) return;
        BossTime.Raise();
        KWB::Audio::AudioControllerBase::StopSound("tornado 2");
        C_Game_Controller* game = C_Game_Controller::Instance();
        if (!(game && game->isFightLevel)) TimeEndSity();
    }
}

void PlaygroundController::TimeEndSity() {
    if (ParalaxBack) ParalaxBack->Stop();
    if (UIManager) UIManager->ShowTimeEndScreen(true);
}

void PlaygroundController::setSpeed(float s) {
    if (ParalaxBack) ParalaxBack->Movespeed = s;
}

void PlaygroundController::StopForRoadMylt() {
    setSpeed(0);
}
void PlaygroundController::SpeadSlowForRoadMylt() {
    setSpeed(4.5f);
}
void PlaygroundController::StopBack() {
    setSpeed(0);
}
void PlaygroundController::KeepGoing() {
    if (initialized) setSpeed(DefaultSpeed);
}
void PlaygroundController::SpeedFastSity() {
    setSpeed(11);
}
void PlaygroundController::PersonageHero_Initialized() {
    if (UIManager) UIManager->ShowBtnAttack();
}
void PlaygroundController::SpeedFast() {
    setSpeed(21);
}
void PlaygroundController::SpeadNormal() {
    setSpeed(normalSpeedForRoad);
}
void PlaygroundController::SpeadWerySlowly() {
    m_slowingDown = true;
}
void PlaygroundController::SpeadSlowForPlaygroundRoad() {
    setSpeed(11);
}

void PlaygroundController::StopSpeedAndBack() {
    setSpeed(20);
    if (ParalaxBack) ParalaxBack->goBack = true;
    // The call runs 0.2 seconds later, when the controller may be gone, so it holds a Ref and
    // checks it first. It then sets normalSpeedForRoad whatever speed was set in the meantime.
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(0.2f, [self] {
        if (!self) return;
        self->setSpeed(self->normalSpeedForRoad);
        if (self->ParalaxBack) self->ParalaxBack->goBack = false;
    });
}
