/*
 * Runs one fight from its opening to the win or fail panel. Start sets up the scene and then
 * subscribes to the static events of bosses, bullets and heroes; from then on hits step the bar,
 * or the weather figure's x in the cloud fight, while streams drain it through tweens. Whichever
 * limit is reached first calls BossWinBlock or HeroWinBlock, and level_finished lets only one of
 * them count. The boss's closing speech then leads, through a delayed call, to WinLevel or
 * FailLewel, and both finish in endPanel. The stream and aura flags are static, so they are
 * cleared at both ends of a fight.
 */
#include "fights/boss_fight/Fight_Controller.h"

#include "ads/mediation/AdsManager.h"
#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "fights/boss_fight/ABossFight.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AHeroFight.h"
#include "framework/audio/AudioController.h"
#include "framework/core/BufferManager.h"
#include "game/data/GD.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/SceneLoader.h"
#include "levels/playground/UIController.h"

#include <array>
#include <string>

namespace tw = engine::tween;
using Self = Fight_Controller;
using GoToScene = KWB::SceneManagement::GoToSceneButtonExtended;

namespace {

// The weather figure's x from which the next hit on the boss wins the cloud fight.
constexpr float kWeatherWin = 30;
// Where the weather figure is put once the boss has won; the loss itself is decided at x = 0.
constexpr float kWeatherLost = -10;

} // namespace

// The names are indexed by the enum's number, so their order must follow Bosses. A value outside
// the table gives an empty name; a negative one becomes a huge index in the cast and is caught by
// the same test.
std::string_view Fight_Controller::AnalyticsName(Bosses boss) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "Fight_Meteor", "Fight_Water",  "Fight_Spiders", "Fight_Tornado", "Fight_Cloud",
        "Fight_Slime",  "Fight_Flower", "Fight_Clesh",   "Fight_Osa",     "Fight_Stone",
        "Fight_Brown",  "Fight_Slug",   "Fight_Robot",   "Fight_Orange"};
    const auto i = static_cast<std::size_t>(boss);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

void Fight_Controller::Start() {
    if (auto* game = C_Game_Controller::Instance()) {
        game->rewardedShown = false;
        game->isFightLevel = true;
    }
    // A fight left in mid-stream must not hold the next one.
    isStreamActive = false;
    // PlayMinusHealth and the tap test in Update both read this flag, so a value left from an
    // earlier fight would change how this one's streams and taps behave.
    isAuraActive = false;

    KWB::Audio::AudioControllerBase::ReleaseLeaveMusic();
    const int n = engine::Random::Range(1, 4);
    KWB::Audio::AudioControllerBase::PlayMusic("Loop " + std::to_string(n) + " song", 0.5f, true);

    if (Health) Health->fillAmount(startValue);
    tapPosition = engine::GameObject::Create("tapPosition");
    if (Boss) Boss->SetActive(true);

    auto* game = C_Game_Controller::Instance();
    const Heroes current = game ? game->currentHero : Heroes::SuperGorva;
    const std::string name = engine::EnumName(current);
    // Figures are matched by object name against the enum's text, so renaming a figure in the
    // scene breaks the match. The loop does not stop at a match: with two figures of one name both
    // are shown and the later one becomes Hero.
    for (auto& h : Heroes_) {
        if (!h || h->name() != name) continue;
        h->SetActive(true);
        Hero = h;
    }
    // Without a match the first figure that is set fights instead, so the scene still has a hero.
    if (!Hero) {
        for (auto& h : Heroes_) {
            if (!h) continue;
            engine::Log::Warning("Fight_Controller: no hero figure named " + name + "; the first one fights");
            h->SetActive(true);
            Hero = h;
            break;
        }
    }
    // The second super attack's button shows the sprite named after the hero; without a match it
    // keeps the picture it has.
    engine::Image* picture = SuperAtackBtn2 ? SuperAtackBtn2->GetComponent<engine::Image>() : nullptr;
    for (auto& s : HeroesImages)
        if (picture && s && s->name() == name) picture->sprite(s);

    // Both buttons start out locked, by default for 10 and 15 seconds, so no super attack can open
    // the fight.
    ReloadSuperAttackIndicator();
    ReloadSuperAttack2Indicator();
    // Started by name because the two win blocks stop it by name.
    StartCoroutine("CheckCriticalSituation");
    subscribe();
}

// The guard keeps a second call from adding the handlers twice, which would make each hit count
// double.
void Fight_Controller::subscribe() {
    if (m_subscribed) return;
    m_subscribed = true;
    ABullet_fight::ShotInPlayer += CallBack(this, &Self::MinusHealth);
    ABossFight::ShotInBoss += CallBack(this, &Self::PlusHealth);
    ABossFight::ShotInBossSuper += CallBack(this, &Self::PlusHealthSuper);
    ABossFight::ShotInBossSuper2 += CallBack(this, &Self::PlusHealthSuper2);
    // Two handlers share this event: the ending comes after 1 second, and the figures are hidden
    // after 3.
    ABossFight::BossFailEndSpeak += CallBack(this, &Self::DestroyAllHeroesInscene);
    ABossFight::BossFailEndSpeak += CallBack(this, &Self::DelayedVictory);
    ABossFight::BossWinEndSpeak += CallBack(this, &Self::DelayedFail);
    ABossFight::StreamGo += CallBack(this, &Self::PlayMinusHealth);
    ABossFight::StreamStop += CallBack(this, &Self::StopMinusHealth);
    // An aura pauses a drain through the same handler as the end of a stream. When it ends,
    // PlayMinusHealth resumes the drain only if the stream is still on and isAuraActive has
    // already been cleared.
    AHeroFight::AuraActive += CallBack(this, &Self::StopMinusHealth);
    AHeroFight::AuraDisactive += CallBack(this, &Self::PlayMinusHealth);
    AHeroFight::WebInHero += CallBack(this, &Self::PlayMinusHealthSpider);
    AHeroFight::WebFreeOutHero += CallBack(this, &Self::StopMinusHealthSpider);
    AHeroFight::SuperAttack1 += CallBack(this, &Self::ReloadSuperAttackIndicator);
    AHeroFight::SuperAttack2 += CallBack(this, &Self::ReloadSuperAttack2Indicator);
    GoToScene::GoToIntroPressed() += CallBack(this, &Self::killAllTweens);
}

// The events are static and outlive the scene, so a handler left behind would point at a destroyed
// controller. Each line here must mirror one in subscribe. The flag makes repeated calls harmless,
// as endPanel, OnDisable and OnDestroy may all come here.
void Fight_Controller::unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    ABullet_fight::ShotInPlayer -= CallBack(this, &Self::MinusHealth);
    ABossFight::ShotInBoss -= CallBack(this, &Self::PlusHealth);
    ABossFight::ShotInBossSuper -= CallBack(this, &Self::PlusHealthSuper);
    ABossFight::ShotInBossSuper2 -= CallBack(this, &Self::PlusHealthSuper2);
    ABossFight::BossFailEndSpeak -= CallBack(this, &Self::DestroyAllHeroesInscene);
    ABossFight::BossFailEndSpeak -= CallBack(this, &Self::DelayedVictory);
    ABossFight::BossWinEndSpeak -= CallBack(this, &Self::DelayedFail);
    ABossFight::StreamGo -= CallBack(this, &Self::PlayMinusHealth);
    ABossFight::StreamStop -= CallBack(this, &Self::StopMinusHealth);
    AHeroFight::AuraActive -= CallBack(this, &Self::StopMinusHealth);
    AHeroFight::AuraDisactive -= CallBack(this, &Self::PlayMinusHealth);
    AHeroFight::WebInHero -= CallBack(this, &Self::PlayMinusHealthSpider);
    AHeroFight::WebFreeOutHero -= CallBack(this, &Self::StopMinusHealthSpider);
    AHeroFight::SuperAttack1 -= CallBack(this, &Self::ReloadSuperAttackIndicator);
    AHeroFight::SuperAttack2 -= CallBack(this, &Self::ReloadSuperAttack2Indicator);
    GoToScene::GoToIntroPressed() -= CallBack(this, &Self::killAllTweens);
}

void Fight_Controller::OnDisable() {
    unsubscribe();
    StopAllCoroutines();
}

void Fight_Controller::OnDestroy() {
    unsubscribe();
    StopAllCoroutines();
}

void Fight_Controller::killAllTweens() {
    GameTweens::KillAll();
}

void Fight_Controller::PauseAllTweens(bool pause) {
    if (pause)
        GameTweens::PauseAll();
    else
        GameTweens::PlayAll();
}

void Fight_Controller::DelayedLoadIntro(float delay) {
    // The call captures nothing of this controller, so the switch does not depend on it still
    // being alive.
    GameTweens::DelayedCall(delay, [] { KWB::SceneLoader::SwitchToScene(KWB::Scenes::DressOff); });
}

// Taps.

void Fight_Controller::Update() {
    if (level_finished) return;
    using engine::Input;
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (down || up || Input::GetMouseButton(0)) {
        // Only the topmost hit is looked at. When it is UI the whole frame's input is dropped, so
        // a tap on a button neither moves the aim point nor raises UserUp.
        if (auto* es = engine::EventSystem::current()) {
            std::vector<engine::RaycastResult> hits;
            const engine::Vector3 p = Input::mousePosition();
            es->RaycastAll({p.x, p.y}, hits);
            if (!hits.empty() && hits.front().ui) return;
        }
    }
    if (down) {
        const engine::Vector3 screen = Input::mousePosition();
        engine::Camera* cam = engine::Camera::main();
        engine::GameObject* under = nullptr;
        if (cam) {
            // Physics2D needs only x and y, while the aim point below is placed with a depth of
            // 10.
            const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
            if (auto* c = engine::Physics2D::OverlapPoint({w.x, w.y})) under = c->gameObject();
            if (tapPosition)
                tapPosition->transform()->position(cam->ScreenToWorldPoint({screen.x, screen.y, 10}));
        }
        // A stream blocks taps unless the aura is up, and a tap on a "Personage" collider is not
        // an empty one. The aim point has already moved by now, even for a tap that is refused.
        // Without a camera nothing is found under the finger and the tap still counts as empty.
        if ((!isStreamActive || isAuraActive) && (!under || under->tag() != "Personage"))
            UserTappedEmpty.Raise();
    }
    if (up) UserUp.Raise();
}

// The bar.

bool Fight_Controller::cloudFight() const {
    // The weather figure is part of the test: a cloud fight without one falls back to the bar,
    // which lets the cloud methods use weather unchecked.
    auto* game = C_Game_Controller::Instance();
    return game && game->currentBoss == Bosses::CloudMonster && weather;
}

void Fight_Controller::MinusHealth() {
    if (cloudFight())
        cloudLoss();
    else
        MinusHealthOldVersion();
}

// Takes 0.05 per hit and treats anything up to minHealth as empty, so rounding cannot leave a
// sliver. From the default 0.5 nine hits leave about 0.05 and the tenth loses the fight.
void Fight_Controller::MinusHealthOldVersion() {
    if (!Health) return;
    // Covers a bar that is already down before this hit, for instance after a drain.
    if (Health->fillAmount() <= minHealth) {
        Health->fillAmount(0);
        BossWinBlock();
        return;
    }
    Health->fillAmount(Health->fillAmount() - 0.05f);
    if (Health->fillAmount() <= minHealth) {
        Health->fillAmount(0);
        BossWinBlock();
    }
}

void Fight_Controller::PlusHealth() {
    if (cloudFight())
        cloudGain(0.5f);
    else
        PlusHealthOld(0.01f);
}

void Fight_Controller::PlusHealthSuper() {
    ShakeCameras();
    if (cloudFight())
        cloudGain(2);
    else
        PlusHealthOld(0.1f);
}

void Fight_Controller::PlusHealthSuper2() {
    ShakeCameras();
    if (cloudFight())
        cloudGain(4);
    else
        PlusHealthOld(0.2f);
}

void Fight_Controller::PlusHealthOld(float d) {
    if (!Health) return;
    if (Health->fillAmount() >= maxHealth) {
        Health->fillAmount(1);
        HeroWinBlock();
        return;
    }
    Health->fillAmount(Health->fillAmount() + d);
    if (Health->fillAmount() >= maxHealth) {
        Health->fillAmount(1);
        HeroWinBlock();
    }
}

// Each hit moves the figure one unit left until it reaches 0 or less. From x = 1.5 the first hit
// gives 0.5 and returns; the second gives -0.5, so the figure jumps to -10 and the boss wins.
void Fight_Controller::cloudLoss() {
    engine::Transform* t = weather->transform();
    engine::Vector3 p = t->position();
    if (p.x > 0) {
        p.x -= 1;
        t->position({p.x, p.y, 0});
        if (p.x > 0) return;
    }
    const engine::Vector3 now = t->position();
    t->position({kWeatherLost, now.y, now.z});
    BossWinBlock();
}

// The limit is tested before the step, so the deciding hit is the one after 30 has been reached:
// from 29 a step of 2 gives 31, and the next hit sets 30, hides the figure and wins.
void Fight_Controller::cloudGain(float step) {
    engine::Transform* t = weather->transform();
    const engine::Vector3 p = t->position();
    if (p.x >= kWeatherWin) {
        t->position({kWeatherWin, p.y, p.z});
        weather->SetActive(false);
        HeroWinBlock();
        return;
    }
    t->position({p.x + step, p.y, 0});
}

void Fight_Controller::PlayMinusHealth() {
    if (cloudFight())
        cloudDrain();
    else
        PlayMinusHealthOld();
}

void Fight_Controller::PlayMinusHealthOld() {
    // This also runs when an aura ends, so it must check for itself that a stream is still on and
    // that there is something left to drain.
    if (!Health || Health->fillAmount() <= 0.001f || !isStreamActive || isAuraActive) return;
    StreamInPlayer.Raise();
    drainBar(20);
}

// The time is scaled by what is left, so the speed stays the same however often the drain is
// interrupted: at 20 seconds per fill, 0.5 takes 10 seconds and a drain resumed at 0.25 takes 5.
void Fight_Controller::drainBar(float secondsPerFill) {
    engine::Image* bar = Health.get();
    engine::Ref<Fight_Controller> self(this);
    // The bar is handed over as the tween's target, which is what StopMinusHealth kills by.
    GameTweens::Join(tw::Value(
                         bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->fillAmount(v); },
                         0.f, bar->fillAmount() * secondsPerFill))
        .OnComplete([self] {
            if (self) self->BossWinBlock();
        });
}

// The bar's drain carried over to the weather figure at a constant 23.5 units in 40 seconds, so x
// = 11.75 takes 20 seconds. It ends in the same place as cloudLoss.
void Fight_Controller::cloudDrain() {
    engine::Transform* t = weather->transform();
    const float x = t->position().x;
    if (x <= 0 || !isStreamActive || isAuraActive) return;
    StreamInPlayer.Raise();
    engine::Ref<Fight_Controller> self(this);
    engine::Ref<engine::Transform> tr(t);
    // The controller and the figure are held by separate weak handles, since either may be gone
    // when the tween completes.
    GameTweens::Join(tw::MoveX(t, 0, x * 40 / 23.5f)).OnComplete([self, tr] {
        if (tr) {
            const engine::Vector3 p = tr->position();
            tr->position({kWeatherLost, p.y, p.z});
        }
        if (self) self->BossWinBlock();
    });
}

// A slower drain for the web: a full bar lasts 50 seconds, so 0.5 lasts 25. It works on the bar in
// the cloud fight too and does not raise StreamInPlayer.
void Fight_Controller::PlayMinusHealthSpider() {
    if (!Health || Health->fillAmount() <= 0.001f || !isStreamActive || isAuraActive) return;
    drainBar(50);
}

// Kills by both targets, so it need not know which drain was running. The event goes out even when
// nothing was draining.
void Fight_Controller::StopMinusHealth() {
    StreamStopInPlayer.Raise();
    if (Health) tw::Tweens::KillTarget(Health.get());
    if (weather) tw::Tweens::KillTarget(weather->transform());
}

// Stops the bar only and stays silent, just as the web's drain started without an event.
void Fight_Controller::StopMinusHealthSpider() {
    if (Health) tw::Tweens::KillTarget(Health.get());
}

void Fight_Controller::ShakeCameras() {
    for (auto* cam : {Camera1.get(), Camera2.get()}) {
        if (!cam) continue;
        engine::Ref<engine::Transform> t(cam->transform());
        // The rotation is set back to identity at the end because a punch begun during another one
        // starts from a tilted camera. This assumes cameras that rest unrotated.
        GameTweens::Join(tw::PunchRotation(cam->transform(), {0, 0, 5}, 0.7f, 10, 1)).OnComplete([t] {
            if (t) t->rotation(engine::Quaternion::identity());
        });
    }
}

// Cooldowns and critical time.

void Fight_Controller::ReloadSuperAttackIndicator() {
    // One cooldown at a time: a second routine would count the same timer twice as fast.
    if (m_cooldown1) StopCoroutine(m_cooldown1);
    m_cooldown1 = StartCoroutine(ReloadSuperHuk1());
}

void Fight_Controller::ReloadSuperAttack2Indicator() {
    // Replaces a running count, so the button's wait starts again from zero.
    if (m_cooldown2) StopCoroutine(m_cooldown2);
    m_cooldown2 = StartCoroutine(ReloadSuperHuk2());
}

engine::Routine Fight_Controller::ReloadSuperHuk1() {
    return cooldown(SuperAtackBtn, superHuk1Timer, timeToSuperHuk1);
}

engine::Routine Fight_Controller::ReloadSuperHuk2() {
    return cooldown(SuperAtackBtn2, superHuk2Timer, timeToSuperHuk2);
}

// The counter goes up before each wait, so with a limit of 10 it already reads 10 during the last
// second and the button returns after ten waits. The counter and the limit are references to the
// controller's fields, so a limit changed during the count takes effect.
engine::Routine Fight_Controller::cooldown(engine::Ref<engine::Button> button, int& seconds,
                                           const int& limit) {
    if (button) button->interactable(false);
    seconds = 0;
    while (seconds != limit) {
        ++seconds;
        co_await engine::WaitForSeconds(1);
    }
    if (button) button->interactable(true);
}

// With the default waiter of 1 second and the first mark at 30, the event is raised after 30, 60,
// 90 seconds and so on until a win block stops the routine.
engine::Routine Fight_Controller::CheckCriticalSituation() {
    for (;;) {
        co_await waiter;
        ++timer;
        if (timer >= timerCompareValue) {
            timerCompareValue += 30;
            CriticalSituation.Raise();
        }
    }
}

// Deciding and the endings.

void Fight_Controller::BossWinBlock() {
    StopCoroutine("CheckCriticalSituation");
    // With no listener for BossWin nothing is decided and level_finished stays false; once it is
    // set, later hits and drains change nothing.
    if (BossWin.empty() || level_finished) return;
    if (auto* ui = UIController::Instance()) ui->ShowPlaygroundGUI(false);
    auto* game = C_Game_Controller::Instance();
    // Set before the event, so listeners already see who won.
    if (game) game->boss_is_win = true;
    BossWin.Raise();
    level_finished = true;
    if (game) ++game->CountFightScenes;
}

void Fight_Controller::HeroWinBlock() {
    StopCoroutine("CheckCriticalSituation");
    KWB::AdsManager::HideSmallBanner();
    if (HeroWin.empty() || level_finished) return;
    auto* game = C_Game_Controller::Instance();
    if (game) ++game->countWin;
    // Listeners see countWin already raised, but hero_is_win is set only after they have run.
    HeroWin.Raise();
    if (game) game->hero_is_win = true;
    if (auto* ui = UIController::Instance()) ui->ShowPlaygroundGUI(false);
    level_finished = true;
    if (game) {
        game->levelIsDone = true;
        ++game->CountFightScenes;
    }
}

// Hides the figures rather than destroying them, about 2 seconds after DelayedVictory has opened
// the win ending.
void Fight_Controller::DestroyAllHeroesInscene() {
    engine::Ref<Fight_Controller> self(this);
    GameTweens::DelayedCall(3, [self] {
        if (!self) return;
        if (self->Hero) self->Hero->SetActive(false);
        if (self->Boss) self->Boss->SetActive(false);
    });
}

void Fight_Controller::DelayedVictory() {
    GameTweens::DelayedCall(1, this, &Fight_Controller::WinLevel);
}

void Fight_Controller::DelayedFail() {
    GameTweens::DelayedCall(1, this, &Fight_Controller::FailLewel);
}

// Clears the level flags before LevelWon, so its listeners already find the fight over, then
// places the figures, shows the win screen and closes the fight.
void Fight_Controller::WinLevel() {
    auto* game = C_Game_Controller::Instance();
    if (game) {
        game->isFightLevel = false;
        game->isRoadLevel = false;
    }
    engine::Log::Info("Start win level");
    LevelWon.Raise();
    const int n = engine::Random::Range(21, 26);
    KWB::AudioController::PlaySound("gv - " + std::to_string(n), KWB::StreamGroup::FX, 1, false);
    KWB::Audio::AudioControllerBase::SetMusicVolume(0.5f, false);
    if (GD* gd = GD::Instance()) {
        const auto animal = static_cast<GD::Animal>(engine::Random::Range(0, 3));
        if (auto* family = gd->GetFamily(animal)) family->transform()->position({4, 0, 0});
        // The costume stored by the hub; the current costume when none was stored.
        const int fallback = game ? static_cast<int>(game->currentHero) : 0;
        // The same number is read as a Heroes value in the fallback and as a GD::Powers value
        // below, so the two enums must number the costumes alike.
        const int power = KWB::BufferManager::GetVar<int>("PersonageType", fallback);
        if (auto* winner = gd->GetWinHero(static_cast<GD::Powers>(power)))
            winner->transform()->position({-5, 0, 0});
    }
    if (UIManager) UIManager->ShowWinScreen(true);
    endPanel();
}

void Fight_Controller::FailLewel() {
    if (UIManager) UIManager->ShowFallScreen(true);
    endPanel();
}

// Once the panel is up, late hits and stream events must no longer move the bar. The static flags
// are cleared because they would otherwise carry over into the next scene.
void Fight_Controller::endPanel() {
    unsubscribe();
    StopAllCoroutines();
    isStreamActive = false;
    isAuraActive = false;
}
