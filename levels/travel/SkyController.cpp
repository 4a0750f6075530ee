/*
 * Drives the sky level as a race between two gauges that fill and drain by tweens. Road events
 * reach the handlers between OnEnable and OnDisable: pick-ups and collisions change the fuel,
 * while stops pause the clock. Play starts from Start or, in training, from the first swipe, and
 * then spawning, clock and fuel begin together. Whichever gauge finishes first sets its flag,
 * comeToDestination or fuelIsEmpty, and each ending checks both, so the other can no longer end
 * the level. Both endings go through stopPlay and LoadNextLevel.
 */
#include "levels/travel/SkyController.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/SceneLoader.h"
#include "levels/travel/AHeroRoadController.h"
#include "levels/travel/AObsticle.h"
#include "levels/travel/TravelNames.h"

#include <algorithm>
#include <array>

using Self = SkyController;
using Road = AHeroRoadController;
using Audio = KWB::Audio::AudioControllerBase;

namespace {

constexpr std::array<const char*, 8> kSky{"Fluffy", "Crow", "Eagle", "Plane", "", "Arow", "", ""};

C_Game_Controller* Game() {
    return C_Game_Controller::Instance();
}

bool Flying(Heroes h) {
    return h == Heroes::SuperGorva || h == Heroes::SpiderGorva || h == Heroes::IronGorva;
}

} // namespace

// One road event can have several handlers: SpeadNormalized restarts the clock, clears the tint
// and resumes the fuel. Each pair added here needs its match in OnDisable, as the events belong to
// the road class and not to this object.
void SkyController::OnEnable() {
    Road::SpeadStop += CallBack(this, &Self::PauseTime);
    Road::GotInHole += CallBack(this, &Self::BurnGray);
    Road::SpeadNormalized += CallBack(this, &Self::ResumeTime);
    Road::SpeadNormalized += CallBack(this, &Self::BurnOff);
    Road::SpeadNormalized += CallBack(this, &Self::ResumeFuel);
    Road::EatBattary += CallBack(this, &Self::PlusFuel);
    Road::EatBattary += CallBack(this, &Self::BurnGreen);
    Road::GotInObsticle += CallBack(this, &Self::MinusFuel);
    Road::GotInBalloon += CallBack(this, &Self::BurnBlue);
    Road::GotInPlane += CallBack(this, &Self::BurnViolet);
    Road::SpeadFaster += CallBack(this, &Self::BurnOrange);
}

void SkyController::OnDisable() {
    Road::SpeadStop -= CallBack(this, &Self::PauseTime);
    Road::GotInHole -= CallBack(this, &Self::BurnGray);
    Road::SpeadNormalized -= CallBack(this, &Self::ResumeTime);
    Road::SpeadNormalized -= CallBack(this, &Self::BurnOff);
    Road::SpeadNormalized -= CallBack(this, &Self::ResumeFuel);
    Road::EatBattary -= CallBack(this, &Self::PlusFuel);
    Road::EatBattary -= CallBack(this, &Self::BurnGreen);
    Road::GotInObsticle -= CallBack(this, &Self::MinusFuel);
    Road::GotInBalloon -= CallBack(this, &Self::BurnBlue);
    Road::GotInPlane -= CallBack(this, &Self::BurnViolet);
    Road::SpeadFaster -= CallBack(this, &Self::BurnOrange);
    // Added in Start and not in OnEnable; removed here too, in case the level closes before the
    // first swipe.
    Road::StartSwipe -= CallBack(this, &Self::On_StartSwipe);
}

// Prepares the scene for the chosen costume, then either starts play or waits for the training
// swipe. Without a game controller the training is taken as not done.
void SkyController::Start() {
    C_Game_Controller* game = Game();
    if (game) {
        game->isSkyLevel = true;
        currentHero = game->currentHero;
    }
    obsticles.clear();
    // The table is filled for flying costumes only. A slot without a name takes the costume's own
    // pick-up: Crystal for SuperGorva, Battary for the other two.
    if (Flying(currentHero))
        for (std::size_t i = 0; i < kSky.size(); ++i)
            obsticles[static_cast<int>(i)] =
                *kSky[i] ? kSky[i] : (currentHero == Heroes::SuperGorva ? "Crystal" : "Battary");
    KWB::AnalyticsManager::Log("Playground_Sky", "Start level");
    if (currentHero != Heroes::SuperGorva)
        KWB::AudioController::PlaySound("samolet", KWB::StreamGroup::FX, 1, true);
    const std::string hero(engine::EnumName(currentHero));
    if (HeroImage)
        if (auto s = travel::SpriteNamed(heroesImage, hero)) HeroImage->sprite(s);
    if (BossImage && game)
        if (auto s = travel::SpriteNamed(bossesImage, std::string(engine::EnumName(game->currentBoss))))
            BossImage->sprite(s);
    if (engine::GameObject* v = travel::Named(Heroes_, hero)) {
        v->SetActive(true);
        Hero = v;
    }
    if (fuelIndicator) {
        if (currentHero == Heroes::SuperGorva) fuelIndicator->sprite(travel::At(indicators, 0));
        if (currentHero == Heroes::SpiderGorva || currentHero == Heroes::IronGorva)
            fuelIndicator->sprite(travel::At(indicators, 1));
    }
    if (Light) lightAnim = Light->GetComponent<engine::Animator>();
    currentObstacle = engine::GameObject::Create("Obstacle");
    if (game && game->trainSkyDone) {
        startGame();
    } else {
        Road::StartSwipe += CallBack(this, &Self::On_StartSwipe);
        Audio::PlayVoice("gv - 51", 1, false);
    }
}

void SkyController::On_StartSwipe() {
    // Unsubscribes first, so later swipes cannot start the level a second time.
    Road::StartSwipe -= CallBack(this, &Self::On_StartSwipe);
    if (C_Game_Controller* g = Game()) g->trainSkyDone = true;
    startGame();
}

// Two waits in a row, 1 s and then the voice line, so self is checked again after each. Nothing
// drains or spawns until the voice has ended.
void SkyController::startGame() {
    engine::Ref<Self> self(this);
    // Tied to this object: the pending steps die with the scene.
    GameTweens::DelayedCall(1, [self] {
        if (!self) return;
        Audio::PlayVoice(self->currentHero == Heroes::SuperGorva ? "gv - 52" : "gv - 39", 1, false)
            .OnComplete(engine::Delegate<void()>([self] {
                if (!self || self->comeToDestination || self->fuelIsEmpty) return;
                // The first obstacle comes at once; the repeat adds the next after 1 s and goes on
                // until stopPlay cancels it.
                self->GenerateObstacle();
                self->InvokeRepeating("GenerateObstacle", 1, 1);
                self->startTime();
                self->playMinusFuel();
            }));
    }).WithTarget(gameObject());
}

// Redraws until the lane differs: after lane 2, another 2 is thrown away. Obstacles and the
// alarm's pick-up share lastRandObstaclePos, so neither lands in the lane drawn just before. It
// starts at 0, so the first draw is never lane 0.
int SkyController::drawLane() {
    int lane = lastRandObstaclePos;
    while (lane == lastRandObstaclePos)
        lane = engine::Random::Range(0, 4);
    lastRandObstaclePos = lane;
    return lane;
}

void SkyController::GenerateObstacle() {
    // An empty table (a costume that does not fly) spawns nothing.
    if (obsticles.empty() || box_poses.size() < 4) return;
    const int lane = drawLane();
    auto it = obsticles.find(engine::Random::Range(0, 8));
    if (it == obsticles.end()) return;
    engine::GameObject* o = PoolManager::GetObject(it->second, box_poses[static_cast<std::size_t>(lane)]);
    if (!o) return;
    currentObstacle = o;
    if (parent) o->transform()->SetParent(parent.get());
}

// Starts the clock and, beside it, the hero picture's move along the progress line. Both are
// linear over 60 s, so the picture's place matches the gauge. A gauge that is already full starts
// neither.
void SkyController::startTime() {
    if (!Timer || !(Timer->fillAmount() < 1)) return;
    engine::Ref<Self> self(this);
    engine::Image* timer = Timer.get();
    m_timeTween = GameTweens::Join(engine::tween::Value(
                                       timer, [timer] { return timer->fillAmount(); },
                                       [timer](float v) { timer->fillAmount(v); }, 1.f, 60))
                      .WithEase(engine::tween::Ease::Linear)
                      .OnComplete([self] {
                          if (!self) return;
                          // Must come before the flag is set: TimeFinished returns at once when
                          // comeToDestination is already true.
                          self->TimeFinished();
                          self->comeToDestination = true;
                      });
    if (!HeroImage) return;
    engine::Transform* t = HeroImage->transform();
    engine::tween::Tween marker;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
        // Turns the local target of 340 into anchored coordinates. With local x 100 and anchored x
        // -60 the offset is 160 and the end is 180, so both readings move by 240.
        const float end = 340 - (t->localPosition().x - rt->anchoredPosition().x);
        marker = engine::tween::Tweens::To<float>([rt] { return rt->anchoredPosition().x; },
                                                  [rt](float x) {
                                                      rt->anchoredPosition({x, rt->anchoredPosition().y});
                                                  },
                                                  end, 60);
    } else {
        marker = engine::tween::MoveLocalX(t, 340, 60);
    }
    m_markerTween =
        GameTweens::Join(marker.WithEase(engine::tween::Ease::Linear).WithTarget(HeroImage.get()));
}

// Runs one linear stage of the drain and calls next at its end. The old tween is killed first,
// since two running at once would both write fillAmount. The seconds are for the whole stage,
// however little is left: 0.7 to 0.6 takes the same 12 s as 1 to 0.6.
void SkyController::fuelStage(float to, float seconds, void (SkyController::*next)()) {
    if (!Fuel) return;
    m_fuelTween.Kill();
    engine::Ref<Self> self(this);
    engine::Image* fuel = Fuel.get();
    m_fuelTween = GameTweens::Join(engine::tween::Value(
                                       fuel, [fuel] { return fuel->fillAmount(); },
                                       [fuel](float v) { fuel->fillAmount(v); }, to, seconds))
                      .WithEase(engine::tween::Ease::Linear)
                      .OnComplete([self, next] {
                          if (self) (self.get()->*next)();
                      });
}

// Middle stage, down to 0.2 in 6 s; toZero2 follows with the alarm.
void SkyController::toZero6() {
    middleBand();
    fuelStage(0.2f, 6, &Self::toZero2);
}
void SkyController::toZero2() {
    alarmOn();
    fuelStage(0, 6, &Self::FuelFinished);
}
// Entered from playMinusFuel when the gauge is already under 0.2. It allows 12 s to empty, where
// toZero2 allows 6.
void SkyController::toZero() {
    alarmOn();
    fuelStage(0, 12, &Self::FuelFinished);
}

void SkyController::playMinusFuel() {
    if (!Fuel) return;
    const float f = Fuel->fillAmount();
    if (f <= 0) return;
    if (f >= 0.6f)
        fuelStage(0.6f, 12, &Self::toZero6);
    else if (f >= 0.2f)
        toZero6();
    else
        toZero();
}

void SkyController::middleBand() {
    if (!fuelIsEmpty && Fuel) Fuel->sprite(travel::At(fuelColours, 0));
}

// Can run again while the alarm is on, for instance after a collision at low fuel. The sound check
// then prevents a second loop, but another pick-up is still placed.
void SkyController::alarmOn() {
    if (fuelIsEmpty) return;
    if (!Audio::IsSoundPlaying("alarm", false))
        KWB::AudioController::PlaySound("alarm", KWB::StreamGroup::FX, 1, true);
    if (Fuel) Fuel->sprite(travel::At(fuelColours, 1));
    if (lightAnim) lightAnim->enabled(true);
    if (box_poses.size() < 4) return;
    const int lane = drawLane();
    engine::GameObject* o = PoolManager::GetObject(currentHero == Heroes::SuperGorva ? "Crystal" : "Battary",
                                                   box_poses[static_cast<std::size_t>(lane)]);
    if (!o) return;
    // Kept so that stopPlay can remove the pick-up; a later alarm replaces the reference.
    savedBattary = o;
    if (parent) o->transform()->SetParent(parent.get());
}

// Disabling the animator leaves the light as its last frame had it, so the scale and the sprites'
// alpha are put back by hand.
void SkyController::alarmOff() {
    Audio::StopSound("alarm");
    if (lightAnim) lightAnim->enabled(false);
    if (Light) Light->transform()->localScale({1, 2, 1});
    for (const auto& s : lightSprites)
        if (s) {
            engine::Color c = s->color();
            c.a = 0;
            s->color(c);
        }
}

// Adds 0.2, capped at 1, and restarts the drain from there. 0.65 becomes 0.85 and gets sprite 2;
// 0.5 becomes 0.7 and gets sprite 0. From 0.05 it reaches just 0.25, under 0.3, so the alarm goes
// on.
void SkyController::PlusFuel() {
    if (!Fuel) return;
    if (Fuel->fillAmount() >= maxTimeFuel) {
        Fuel->fillAmount(1);
        Fuel->sprite(travel::At(fuelColours, 2));
        alarmOff();
        return;
    }
    // Stopped before the write, because the running tween sets fillAmount too and would undo the
    // gain.
    m_fuelTween.Kill();
    Fuel->fillAmount(std::clamp(Fuel->fillAmount() + 0.2f, 0.f, 1.f));
    const float f = Fuel->fillAmount();
    if (f >= 0.8f) {
        Fuel->sprite(travel::At(fuelColours, 2));
        alarmOff();
    } else if (f >= 0.3f) {
        Fuel->sprite(travel::At(fuelColours, 0));
        alarmOff();
    } else {
        Fuel->sprite(travel::At(fuelColours, 1));
    }
    playMinusFuel();
}

// Takes 0.1 and picks the stage again: 0.25 becomes 0.15, which sounds the alarm and leaves 12 s.
// A hit at 0.05 empties the gauge and ends the level at once, while a hit at or below minTimeFuel
// ends it 3 s later.
void SkyController::MinusFuel() {
    if (fuelIsEmpty || !Fuel) return;
    if (Fuel->fillAmount() <= minTimeFuel) {
        Fuel->fillAmount(0);
        GameTweens::DelayedCall(3, this, &Self::FuelFinished).WithTarget(gameObject());
        return;
    }
    m_fuelTween.Kill();
    Fuel->fillAmount(std::max(0.f, Fuel->fillAmount() - 0.1f));
    if (Fuel->fillAmount() <= 0)
        FuelFinished();
    else
        playMinusFuel();
}

// The clock and the picture pause together to stay in step; the fuel drains on.
void SkyController::PauseTime() {
    m_timeTween.Pause();
    m_markerTween.Pause();
}
void SkyController::ResumeTime() {
    m_timeTween.Play();
    m_markerTween.Play();
}
void SkyController::ResumeFuel() {
    m_fuelTween.Play();
}

void SkyController::burn(float r, float g, float b, float a) {
    if (panelBurn) panelBurn->color({r, g, b, a});
}
// Alpha 0 hides the tint while the panel itself stays active.
void SkyController::BurnOff() {
    burn(0, 170, 255, 0);
}
void SkyController::BurnBlue() {
    burn(0, 170, 255, 0.5f);
}
void SkyController::BurnGray() {
    burn(56, 56, 56, 0.5f);
}
void SkyController::BurnOrange() {
    burn(255, 234, 0, 0.5f);
}
void SkyController::BurnGreen() {
    burn(0, 1, 0, 0.5f);
}
void SkyController::BurnViolet() {
    burn(80, 0, 150, 0.5f);
}

AHeroRoadController* SkyController::vehicle() const {
    return Hero ? Hero->GetComponent<AHeroRoadController>() : nullptr;
}

// Shared by both endings. With the collider off the vehicle meets nothing more, and CancelInvoke
// ends the repeated GenerateObstacle.
void SkyController::stopPlay() {
    alarmOff();
    Audio::StopSound("samolet");
    if (savedBattary)
        if (auto* o = savedBattary->GetComponent<AObsticle>()) o->Destroy();
    if (Hero)
        if (auto* c = Hero->GetComponent<engine::Collider2D>()) c->enabled(false);
    if (AHeroRoadController* v = vehicle()) v->StopMoveOnRoad();
    CancelInvoke();
}

void SkyController::TimeFinished() {
    if (fuelIsEmpty || comeToDestination) return;
    // Set before the rest, so a FuelFinished call that arrives later returns at its first check.
    comeToDestination = true;
    stopPlay();
    Road::SpeadStop -= CallBack(this, &Self::PauseTime);
    Road::SpeadNormalized -= CallBack(this, &Self::ResumeFuel);
    m_fuelTween.Kill();
    m_timeTween.Kill();
    // The flag is set before TimeEnd is raised, so the event's listeners can already read it.
    if (C_Game_Controller* g = Game()) g->timelEnd = true;
    for (const auto& o : objectsToHide)
        if (o) o->SetActive(false);
    TimeEnd.Raise();
    LoadNextLevel(2);
}

void SkyController::FuelFinished() {
    // Once: another contact at an empty gauge must not end the level again.
    if (comeToDestination || fuelIsEmpty) return;
    fuelIsEmpty = true;
    stopPlay();
    m_fuelTween.Kill();
    m_timeTween.Kill();
    if (C_Game_Controller* g = Game()) g->fuelEnd = true;
    for (const auto& o : objectsToHide)
        if (o) o->SetActive(false);
    FuelEnd.Raise();
    // The spoken line's length becomes the delay, so the button waits for the voice to end.
    const float length = Audio::PlayVoice("gv - 47", 1, false).Length();
    LoadNextLevel(length);
}

// Loads no scene itself: it reports the finish, clears isSkyLevel at once and shows the continue
// button after the delay. GoToBoss does the switch.
void SkyController::LoadNextLevel(float delay) {
    KWB::AnalyticsManager::Log("Playground_Sky", "Finish level");
    if (C_Game_Controller* g = Game()) g->isSkyLevel = false;
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(delay, [self] {
        if (!self) return;
        Audio::ReleaseLeaveMusic();
        if (self->continue_button) self->continue_button->SetActive(true);
    }).WithTarget(gameObject());
}

void SkyController::GoToBoss() {
    KWB::SceneLoader::SwitchToScene(KWB::Scenes::RoadMylt, -1, engine::LoadSceneMode::Single);
}
