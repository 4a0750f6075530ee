/*
 * Turns the static events of AHeroRoadController into changes of the time gauge, the fuel gauge
 * and the tint of panelBurn, while pooled obstacles are spawned. Awake fills the pool table, Start
 * places the hero and the monster, and startGame sets spawning and both gauges going. The fuel
 * drain is a chain of tweens held in m_fuelTween, which pick-ups and contacts kill and restart
 * from the new fill. TimeFinished and FuelFinished lead through stopPlay and ending to
 * LoadNextLevel, with comeToDestination and fuelIsEmpty keeping the two ends apart.
 */
#include "levels/travel/RoadController.h"

#include "engine/core/GameObject.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/ui/GetScreen.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/SceneLoader.h"
#include "game/menus/ResultPanel.h"
#include "levels/travel/ABossRoadController.h"
#include "levels/travel/AHeroRoadController.h"
#include "levels/travel/AObsticle.h"
#include "levels/travel/TravelNames.h"

#include <algorithm>
#include <array>
#include <utility>

using Self = RoadController;
using Road = AHeroRoadController;
using engine::GameObject;

namespace {

// Indexed by lane, so its length must match the four lanes drawLane can return: lane 2 passes -20
// to ChangeOrder.
constexpr std::array<int, 4> kLaneOrder{-40, -30, -20, -1};
// An index here becomes a key of obsticles. Awake overwrites key 1 with the hero's pick-up pool,
// so that slot must stay the pick-up when the list changes.
constexpr std::array<const char*, 9> kPools{"Arow",  "Fuel", "Hole", "Car", "Water",
                                            "Wheel", "Car1", "Car2", "Car3"};

C_Game_Controller* Game() {
    return C_Game_Controller::Instance();
}

// Without a game controller the answer is SuperGorva, for which RoadHero is false, so Awake fills
// no pools.
Heroes CurrentHero() {
    C_Game_Controller* g = Game();
    return g ? g->currentHero : Heroes::SuperGorva;
}

bool RoadHero() {
    const Heroes h = CurrentHero();
    return h == Heroes::GorvaBetman || h == Heroes::GorvaHulk;
}

bool SpiderBoss() {
    C_Game_Controller* g = Game();
    return g && g->currentBoss == Bosses::SpiderMonster;
}

/// The pick-up pool of the current hero, or null.
const char* PickUpPool() {
    switch (CurrentHero()) {
    case Heroes::GorvaBetman:
        return "Fuel";
    case Heroes::GorvaHulk:
        return "Meat";
    default:
        return nullptr;
    }
}

using travel::At;
using travel::Named;
using travel::SpriteNamed;

} // namespace

void RoadController::Awake() {
    if (C_Game_Controller* g = Game()) g->isRoadLevel = true;
    obsticles.clear();
    // The check also guards key 1 below: PickUpPool returns null for other heroes, and a
    // std::string must not be assigned from null. With the map left empty, GenerateObstacle
    // returns at once.
    if (!RoadHero()) return;
    for (std::size_t i = 0; i < kPools.size(); ++i)
        obsticles[static_cast<int>(i)] = kPools[i];
    obsticles[1] = PickUpPool();
}

// SpeadNormalized is the counterpart of the pausing and tinting events: it resumes time and fuel
// and clears the tint. The events are static, so an addition here needs its removal in OnDisable,
// or it would go on calling a disabled road.
void RoadController::OnEnable() {
    Road::SpeadStop += CallBack(this, &Self::PauseTime);
    Road::SpeadSlowly += CallBack(this, &Self::BurnBlue);
    Road::StopSpeedBack += CallBack(this, &Self::BurnRed);
    Road::GotInHole += CallBack(this, &Self::BurnGray);
    Road::SpeadNormalized += CallBack(this, &Self::ResumeTime);
    Road::SpeadNormalized += CallBack(this, &Self::BurnOff);
    Road::SpeadNormalized += CallBack(this, &Self::ResumeFuel);
    Road::EatBattary += CallBack(this, &Self::PlusFuel);
    Road::EatBattary += CallBack(this, &Self::BurnGreen);
    Road::SpeadFaster += CallBack(this, &Self::PauseFuel);
    Road::SpeadFaster += CallBack(this, &Self::BurnOrange);
    Road::GotInObsticle += CallBack(this, &Self::MinusFuel);
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed() += CallBack(this, &Self::clearTweens);
}

void RoadController::OnDisable() {
    Road::SpeadStop -= CallBack(this, &Self::PauseTime);
    Road::SpeadSlowly -= CallBack(this, &Self::BurnBlue);
    Road::StopSpeedBack -= CallBack(this, &Self::BurnRed);
    Road::GotInHole -= CallBack(this, &Self::BurnGray);
    Road::SpeadNormalized -= CallBack(this, &Self::ResumeTime);
    Road::SpeadNormalized -= CallBack(this, &Self::BurnOff);
    Road::SpeadNormalized -= CallBack(this, &Self::ResumeFuel);
    Road::EatBattary -= CallBack(this, &Self::PlusFuel);
    Road::EatBattary -= CallBack(this, &Self::BurnGreen);
    Road::SpeadFaster -= CallBack(this, &Self::PauseFuel);
    Road::SpeadFaster -= CallBack(this, &Self::BurnOrange);
    Road::GotInObsticle -= CallBack(this, &Self::MinusFuel);
    // Start adds this one, and only for training; removing it here covers a road disabled before
    // the first swipe.
    Road::StartSwipe -= CallBack(this, &Self::On_StartSwipe);
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed() -= CallBack(this, &Self::clearTweens);
}

// The gauges, the marker, the peeks and the delayed steps are all created through GameTweens, so a
// new tween should be too if leaving for the intro is to end it.
void RoadController::clearTweens() {
    GameTweens::KillAll();
}

void RoadController::Start() {
    KWB::AnalyticsManager::Log("Playground_Road", "Start");
    KWB::AudioController::PlaySound("Mashina", KWB::StreamGroup::FX, 0.7f, true);
    const std::string hero(engine::EnumName(CurrentHero()));
    if (HeroImage)
        if (auto s = SpriteNamed(heroesImage, hero)) HeroImage->sprite(s);
    // Hero is what vehicle() searches later. If no name matches and the scene set none, vehicle()
    // returns null, which its callers check for.
    if (GameObject* v = Named(Heroes_, hero)) {
        v->SetActive(true);
        Hero = v;
    }
    C_Game_Controller* game = Game();
    const std::string boss(engine::EnumName(game ? game->currentBoss : Bosses::LavaMonster));
    if (GameObject* t = Named(Bosses_, boss)) {
        GameObject* b = engine::Object::Instantiate(t, bossStartParent.get(), false);
        b->transform()->localPosition({17, -1.2f, 0});
        Boss = b;
        // The copy is placed in the local space of bossStartParent, but its world position is
        // saved: ShowBossInTime and ShowBoss restore it through position(), whatever the parent is
        // by then.
        startBossPos = b->transform()->position();
    }
    if (fuelIndicator) {
        if (CurrentHero() == Heroes::GorvaHulk) fuelIndicator->sprite(At(indicators, 1));
        if (CurrentHero() == Heroes::GorvaBetman) fuelIndicator->sprite(At(indicators, 0));
    }
    // The routine waits before it first shows the monster, so the first peek comes `waiter`
    // seconds after Start, even while training still holds back the gauges.
    if (!SpiderBoss()) StartCoroutine(peeks());
    if (Light) lightAnim = Light->GetComponent<engine::Animator>();
    currentObstacle = GameObject::Create("Obstacle");
    if (game && game->trainRoadDone) {
        startGame();
    } else {
        m_training = true;
        Road::StartSwipe += CallBack(this, &Self::On_StartSwipe);
        KWB::AudioController::PlaySound("gv - 51", KWB::StreamGroup::FX, 1, false);
    }
}

// Removes itself first so that later swipes cannot start the game again. The flag on the game
// controller makes later runs skip training.
void RoadController::On_StartSwipe() {
    Road::StartSwipe -= CallBack(this, &Self::On_StartSwipe);
    m_training = false;
    if (C_Game_Controller* g = Game()) g->trainRoadDone = true;
    startGame();
}

engine::tween::Tween RoadController::after(float delay, void (RoadController::*step)()) {
    return GameTweens::DelayedCall(delay, this, step).WithTarget(gameObject());
}

// Both the delay and the voice line can outlast this object, hence the weak `self` tested in each
// callback.
void RoadController::startGame() {
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(1, [self] {
        if (!self) return;
        KWB::Audio::AudioControllerBase::PlayVoice("gv - 40", 1, false)
            .OnComplete(engine::Delegate<void()>([self] {
                // The vehicle's events are bound from OnEnable on, so contacts can empty the fuel
                // before the voice line ends; starting the gauges then would revive a finished
                // level.
                if (!self || self->comeToDestination || self->fuelIsEmpty) return;
                self->GenerateObstacle();
                // The first obstacle comes from the direct call above, the next one second later.
                // The method is found by its name as text, so renaming it means changing this
                // string.
                self->InvokeRepeating("GenerateObstacle", 1, 1);
                self->startTime();
                self->PlayMinusFuel();
            }));
    }).WithTarget(gameObject());
}

// Redraws until the lane differs from the last one. As lastRandObstaclePos starts at 0, the first
// draw is lane 1, 2 or 3 unless the scene sets another value. Obstacles and pick-ups share this
// memory, so neither lands in the lane the other has just taken.
int RoadController::drawLane() {
    int lane = lastRandObstaclePos;
    while (lane == lastRandObstaclePos)
        lane = engine::Random::Range(0, 4);
    lastRandObstaclePos = lane;
    return lane;
}

void RoadController::GenerateObstacle() {
    if (obsticles.empty() || box_poses.size() < 4) return;
    const int lane = drawLane();
    // The draw assumes keys run from 0 without gaps, as Awake fills them; a gap would only skip
    // that second's obstacle, through the find below.
    const int key = engine::Random::Range(0, static_cast<int>(obsticles.size()));
    auto it = obsticles.find(key);
    if (it == obsticles.end()) return;
    GameObject* o = PoolManager::GetObject(it->second, box_poses[static_cast<std::size_t>(lane)]);
    if (!o) return;
    currentObstacle = o;
    if (parent) o->transform()->SetParent(parent.get());
    // Objects with these tags keep their own drawing order. Tags are compared here, not pool
    // names.
    for (const char* own : {"Water", "Hole", "Arrow", "Battary"})
        if (o->CompareTag(own)) return;
    if (auto* obstacle = o->GetComponent<AObsticle>())
        obstacle->ChangeOrder(kLaneOrder[static_cast<std::size_t>(lane)]);
}

// Called from GoLighting, so a pick-up appears each time the low stage begins, also when a contact
// restarts it. savedBattary keeps the latest one for stopPlay to remove.
void RoadController::GenerateBattary() {
    const char* pool = PickUpPool();
    if (!pool || box_poses.size() < 4) return;
    const int lane = drawLane();
    GameObject* o = PoolManager::GetObject(pool, box_poses[static_cast<std::size_t>(lane)]);
    if (!o) return;
    savedBattary = o;
    if (parent) o->transform()->SetParent(parent.get());
}

// A Timer already full is left alone, and so is the marker. The fill takes 60 seconds from
// wherever it stands, the same time moveMarker gets, so gauge and marker arrive together.
void RoadController::startTime() {
    if (!Timer || !(Timer->fillAmount() < 1)) return;
    engine::Ref<Self> self(this);
    engine::Image* timer = Timer.get();
    m_timeTween = GameTweens::Join(engine::tween::Value(
                                       timer, [timer] { return timer->fillAmount(); },
                                       [timer](float v) { timer->fillAmount(v); }, 1.f, 60))
                      .WithEase(engine::tween::Ease::Linear)
                      .OnComplete([self] {
                          if (!self) return;
                          // TimeFinished returns early when fuelIsEmpty is set, otherwise it runs
                          // the ending and sets the same flag itself.
                          self->TimeFinished();
                          self->comeToDestination = true;
                      });
    if (HeroImage) m_markerTween = moveMarker(340, 60);
}

// HeroImage must be set, which startTime checks. Example for a UI marker: with local x -300,
// anchored x 20 and a target of 340, the end is 340 - (-300 - 20) = 660, so both values travel
// 640.
engine::tween::Tween RoadController::moveMarker(float localX, float seconds) {
    engine::Transform* t = HeroImage->transform();
    engine::tween::Tween tween;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
        // The layout places a UI marker from its anchored position: move that by the same distance.
        const float end = localX - (t->localPosition().x - rt->anchoredPosition().x);
        tween = engine::tween::Tweens::To<float>([rt] { return rt->anchoredPosition().x; },
                                                 [rt](float x) {
                                                     rt->anchoredPosition({x, rt->anchoredPosition().y});
                                                 },
                                                 end, seconds);
    } else {
        tween = engine::tween::MoveLocalX(t, localX, seconds);
    }
    return GameTweens::Join(tween.WithEase(engine::tween::Ease::Linear).WithTarget(HeroImage.get()));
}

void RoadController::fuelStage(float to, float seconds, void (RoadController::*next)()) {
    if (!Fuel) return;
    // Killing the old stage first leaves a single drain writing the fill; otherwise a replaced
    // stage would also fire its own `next`.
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

// Entered when the first stage reaches 0.6. Each stage sets the look of its band before draining
// it, and names its successor as the completion step.
void RoadController::fuelToZero6() {
    GoOrange();
    fuelStage(0.2f, 6, &Self::fuelToZero2);
}
void RoadController::fuelToZero2() {
    GoLighting();
    fuelStage(0, 6, &Self::FuelFinished);
}
// Used when the drain starts below 0.2, after a contact or a pick-up, whereas fuelToZero2
// continues a drain that has just reached 0.2.
void RoadController::fuelToZero() {
    GoLighting();
    fuelStage(0, 12, &Self::FuelFinished);
}

// Picks the stage from the current fill, so it serves both the start and every restart. Durations
// belong to the stage, not to the distance: from 0.5 the fill takes 6 s to reach 0.2, just as it
// does from 0.6. A full gauge left alone lasts 12 + 6 + 6 = 24 s.
void RoadController::PlayMinusFuel() {
    if (!Fuel) return;
    const float f = Fuel->fillAmount();
    if (f <= 0) return;
    if (f >= 0.6f) {
        fuelStage(0.6f, 12, &Self::fuelToZero6);
    } else if (f >= 0.2f) {
        GoOrange();
        fuelStage(0.2f, 6, &Self::fuelToZero2);
    } else {
        fuelToZero();
    }
}

void RoadController::GoOrange() {
    if (!fuelIsEmpty && Fuel) Fuel->sprite(At(fuelColours, 0));
}

// The fuelIsEmpty check keeps the alarm from starting again after FuelFinished has stopped it.
void RoadController::GoLighting() {
    if (fuelIsEmpty) return;
    // The low stage can be entered repeatedly while the alarm sounds, so a second copy is not
    // started.
    if (!KWB::Audio::AudioControllerBase::IsSoundPlaying("alarm", false))
        KWB::AudioController::PlaySound("alarm", KWB::StreamGroup::FX, 1, true);
    if (Fuel) Fuel->sprite(At(fuelColours, 1));
    if (lightAnim) lightAnim->enabled(true);
    GenerateBattary();
}

// Resets scale and alpha by hand, so the light ends up the same at whatever point its animation
// was stopped.
void RoadController::StopLighting() {
    KWB::Audio::AudioControllerBase::StopSound("alarm");
    if (lightAnim) lightAnim->enabled(false);
    if (Light) Light->transform()->localScale({-1, 3.5f, 1});
    for (const auto& s : lightSprites)
        if (s) {
            engine::Color c = s->color();
            c.a = 0;
            s->color(c);
        }
}

// Example: 0.15 rises to 0.35, which is at least 0.3, so the middle sprite returns and the alarm
// stops; PlayMinusFuel then drains to 0.2 in 6 s. From 0.65 the gauge reaches 0.85, gets sprite 2
// and drains towards 0.6.
void RoadController::PlusFuel() {
    if (!Fuel) return;
    if (Fuel->fillAmount() >= maxTimeFuel) {
        Fuel->fillAmount(1);
        Fuel->sprite(At(fuelColours, 2));
        StopLighting();
        return;
    }
    // The running stage must go before the fill is changed, or it would write its own value over
    // the new one.
    m_fuelTween.Kill();
    Fuel->fillAmount(std::clamp(Fuel->fillAmount() + 0.2f, 0.f, 1.f));
    const float f = Fuel->fillAmount();
    if (f >= 0.8f) {
        Fuel->sprite(At(fuelColours, 2));
        StopLighting();
    } else if (f >= 0.3f) {
        Fuel->sprite(At(fuelColours, 0));
        StopLighting();
    } else {
        Fuel->sprite(At(fuelColours, 1));
    }
    PlayMinusFuel();
}

// Example: 0.65 drops to 0.55, so PlayMinusFuel leaves the first stage and drains to 0.2 in 6 s. A
// loss that reaches 0 ends the level at once.
void RoadController::MinusFuel() {
    if (fuelIsEmpty || !Fuel) return;
    if (Fuel->fillAmount() <= minTimeFuel) {
        Fuel->fillAmount(0);
        // More contacts may queue this call again; FuelFinished ignores the repeats.
        after(3, &Self::FuelFinished);
        return;
    }
    m_fuelTween.Kill();
    Fuel->fillAmount(std::max(0.f, Fuel->fillAmount() - 0.1f));
    if (Fuel->fillAmount() <= 0)
        FuelFinished();
    else
        PlayMinusFuel();
}

// Gauge and marker are paused as a pair, since the marker shows the same progress.
void RoadController::PauseTime() {
    m_timeTween.Pause();
    m_markerTween.Pause();
}
void RoadController::ResumeTime() {
    m_timeTween.Play();
    m_markerTween.Play();
}
void RoadController::PauseFuel() {
    m_fuelTween.Pause();
}
void RoadController::ResumeFuel() {
    m_fuelTween.Play();
}

void RoadController::burn(float r, float g, float b, float a) {
    if (panelBurn) panelBurn->color({r, g, b, a});
}
// The alpha of 0 is what hides the panel; the other tints use 0.5.
void RoadController::BurnOff() {
    burn(0, 170, 255, 0);
}
void RoadController::BurnBlue() {
    burn(0, 170, 255, 0.5f);
}
void RoadController::BurnGray() {
    burn(56, 56, 56, 0.5f);
}
void RoadController::BurnRed() {
    burn(255, 0, 0, 0.5f);
}
void RoadController::BurnOrange() {
    burn(255, 234, 0, 0.5f);
}
void RoadController::BurnGreen() {
    burn(0, 1, 0, 0.5f);
}

// Never ends by itself: StopAllCoroutines in stopPlay stops it. One peek takes 2 + 2 = 4 s, so
// `waiter` must stay above that or a new peek would start during the old one.
engine::Routine RoadController::peeks() {
    for (;;) {
        co_await engine::WaitForSeconds(waiter);
        ShowBossInTime();
    }
}

// The monster moves to 5 units inside the right screen edge and back to 5 outside it. Only then is
// it turned, hidden and returned to startBossPos, ready for the next peek.
void RoadController::ShowBossInTime() {
    if (!Boss) return;
    engine::Transform* t = Boss->transform();
    t->eulerAngles({0, 0, 0});
    Boss->SetActive(true);
    if (auto* m = Boss->GetComponent<ABossRoadController>()) m->SetWalkAnim();
    engine::Ref<Self> self(this);
    m_peekTween = GameTweens::NewSequence()
                      .Append(engine::tween::MoveX(t, KWB::GetScreen::right() - 5, 2))
                      .Append(engine::tween::MoveX(t, KWB::GetScreen::right() + 5, 2))
                      .AppendCallback([self] {
                          if (!self || !self->Boss) return;
                          self->Boss->transform()->eulerAngles({0, 180, 0});
                          self->Boss->SetActive(false);
                          self->Boss->transform()->position(self->startBossPos);
                      })
                      .WithTarget(Boss.get());
}

void RoadController::ShowBoss() {
    if (Boss) {
        // A peek still running would hide the monster and move it back once its closing callback
        // came.
        m_peekTween.Kill();
        engine::Transform* t = Boss->transform();
        t->position(startBossPos);
        if (!SpiderBoss()) t->eulerAngles({0, 180, 0});
        Boss->SetActive(true);
        // The position is set before the change of parent, and `true` asks to keep the world
        // position, so the monster stays at startBossPos.
        t->SetParent(bossParent.get(), true);
        if (!SpiderBoss())
            if (auto* m = Boss->GetComponent<ABossRoadController>()) m->SetIdleAnim();
    }
    if (Trash) {
        Trash->SetActive(true);
        Trash->transform()->SetParent(bossParent.get(), true);
    }
}

AHeroRoadController* RoadController::vehicle() const {
    return Hero ? Hero->GetComponent<AHeroRoadController>() : nullptr;
}

// Both endings set their flag before calling this, so that anything triggered from here already
// sees the level as over.
void RoadController::stopPlay() {
    if (savedBattary)
        if (auto* o = savedBattary->GetComponent<AObsticle>()) o->Destroy();
    // With the collider off, the vehicle makes no more contacts on its way to the finish position.
    if (Hero)
        if (auto* c = Hero->GetComponent<engine::Collider2D>()) c->enabled(false);
    if (AHeroRoadController* v = vehicle()) {
        v->StopMoveOnRoad();
        v->MoveOnFinishPos();
    }
    // Stops the repeating GenerateObstacle. Steps queued with after() are tweens and are not
    // affected, so the ending scheduled next still comes.
    CancelInvoke();
    Road::SpeadStop -= CallBack(this, &Self::PauseTime);
    Road::SpeadNormalized -= CallBack(this, &Self::ResumeFuel);
    m_fuelTween.Kill();
    m_timeTween.Kill();
    // Ends the peek routine, but a peek already moving is a tween and runs on until ShowBoss kills
    // it.
    StopAllCoroutines();
}

// Empty fuel wins: once fuelIsEmpty is set, a full time gauge changes nothing.
void RoadController::TimeFinished() {
    if (fuelIsEmpty) return;
    StopLighting();
    comeToDestination = true;
    stopPlay();
    if (C_Game_Controller* g = Game()) g->timelEnd = true;
    for (const auto& o : objectsToHide)
        if (o) o->SetActive(false);
    after(2, &Self::ending);
}

// Reached from the last drain stage, from a contact that empties the gauge, or 3 s after a contact
// at an empty one.
void RoadController::FuelFinished() {
    // Once only: a second contact at an empty gauge must not run the ending again.
    if (comeToDestination || fuelIsEmpty) return;
    StopLighting();
    KWB::Audio::AudioControllerBase::StopSound("Mashina");
    fuelIsEmpty = true;
    stopPlay();
    KWB::Audio::AudioControllerBase::PlayVoice("gv - 47", 1, false);
    if (C_Game_Controller* g = Game()) g->fuelEnd = true;
    for (const auto& o : objectsToHide)
        if (o) o->SetActive(false);
    after(2, &Self::ending);
}

// Runs 2 s after either finish, which has set the flag read here. With empty fuel the hero jumps
// after 1 s, the monster appears 5 s later and the last move follows after 3 s more, 9 s in all;
// with full time the attack comes after 1.2 s.
void RoadController::ending() {
    C_Game_Controller* g = Game();
    if (!g || !RoadHero()) return;
    engine::Ref<Self> self(this);
    if (g->fuelEnd) {
        GameTweens::NewSequence()
            .AppendInterval(1)
            .AppendCallback([self] {
                if (!self) return;
                if (AHeroRoadController* v = self->vehicle()) v->Jump(self->bossParent.get());
            })
            .AppendInterval(5)
            .AppendCallback([self] {
                if (self) self->ShowBoss();
            })
            .AppendInterval(3)
            .AppendCallback([self] {
                if (!self) return;
                if (AHeroRoadController* v = self->vehicle()) v->AtackDubler();
                self->LoadNextLevel();
            })
            .WithTarget(gameObject());
    } else if (g->timelEnd) {
        ShowBoss();
        GameTweens::DelayedCall(1.2f, [self] {
            if (!self) return;
            if (AHeroRoadController* v = self->vehicle()) v->Atack();
            // FuelFinished has already stopped this sound on the other path; here it runs until
            // the attack.
            KWB::Audio::AudioControllerBase::StopSound("Mashina");
            self->LoadNextLevel();
        }).WithTarget(gameObject());
    }
}

// Loads no scene itself: it shows the continue button once the voice line ends, and GoToBoss does
// the switch.
void RoadController::LoadNextLevel() {
    KWB::AnalyticsManager::Log("Playground_Road", "Finish");
    if (C_Game_Controller* g = Game()) g->isRoadLevel = false;
    engine::Ref<Self> self(this);
    KWB::Audio::AudioControllerBase::PlayVoice("gv - 48", 1, false)
        .OnComplete(engine::Delegate<void()>([self] {
            KWB::Audio::AudioControllerBase::ReleaseLeaveMusic();
            if (self && self->continue_button) self->continue_button->SetActive(true);
        }));
}

void RoadController::GoToBoss() {
    C_Game_Controller* g = Game();
    if (!g) return;
    const KWB::Scenes scene = CitySceneOf(g->currentBoss);
    // A monster without a city scene yields None, and the player stays here.
    if (scene != KWB::Scenes::None) KWB::SceneLoader::SwitchToScene(scene, -1, engine::LoadSceneMode::Single);
}

void RoadController::TestTransition() {
    if (C_Game_Controller* g = Game()) {
        g->timelEnd = true;
        g->isRoadLevel = false;
    }
}
