/*
 * Runs the final fight as a chain of timed waves that ends when the shared bar is full or empty.
 * SetMainBossGame picks a kind (randBos) and a spot (randPos), and attack only places and animates
 * the big monster; the small one appears when C_MainBoss raises CreateM and GenerateBoses reads
 * those two fields. Deaths and falls come back as static events that move the bar, and decide then
 * stops the waves and queues one ending. Invoke finds its steps by string, so renaming such a
 * method means changing the string too.
 */
#include "fights/final_fight/AllFightController.h"

#include "ads/mediation/AdsManager.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/final_fight/AAllFightBossController.h"
#include "fights/final_fight/C_MainBoss.h"
#include "fights/final_fight/ColourController.h"
#include "fights/final_fight/DropPesonResiverAllFight.h"
#include "fights/final_fight/Hand.h"
#include "framework/audio/AudioController.h"
#include "game/data/GD.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/SceneLoader.h"

namespace tw = engine::tween;
using Self = AllFightController;
using GoToScene = KWB::SceneManagement::GoToSceneButtonExtended;
using Audio = KWB::Audio::AudioControllerBase;

namespace {
constexpr float kKillStep = 0.02f;
constexpr float kFallStep = 0.3f;
constexpr int kCheckLayer = 17;
} // namespace

// isAllFight is set even by a controller that goes on to remove itself. A dead reference in
// instance is no rival, so a new scene's controller takes its place.
void AllFightController::Awake() {
    (void)s_reset;
    if (auto* game = C_Game_Controller::Instance()) game->isAllFight = true;
    if (instance.alive() && instance.get() != this) {
        engine::Log::Warning("AllFightController: a second controller in the scene removes itself");
        // Inert from now on; gone at the end of the frame (removing it inside its own wake-up is unsafe).
        engine::Object::Destroy(this);
        return;
    }
    instance = engine::Ref<AllFightController>(this);
}

void AllFightController::Start() {
    // The removal asked for in Awake waits for the end of the frame, so a duplicate can still get
    // here; without this test it would start a second set of timers and music.
    if (duplicate()) return;
    // A fight left in mid-stream must not hold this one.
    Fight_Controller::isStreamActive = false;
    Fight_Controller::isAuraActive = false;
    pausePoses.clear();
    Audio::ReleaseLeaveMusic();
    const int k = engine::Random::Range(1, 4);
    Audio::PlayMusic("Loop " + std::to_string(k) + " song", 1, true);
    Audio::SetMusicVolume(0.5f, false);
    Invoke("MoveCameraInStart", 14);
    Invoke("SetMainBossGame", 16);
    Invoke("HideHeroes", 19);
}

void AllFightController::OnEnable() {
    if (!duplicate()) subscribe();
}

void AllFightController::OnDisable() {
    unsubscribe();
    dropHint();
}

void AllFightController::OnDestroy() {
    unsubscribe();
    dropHint();
    m_wave.Kill();
}

// The events are static and outlive the controller, so each += here needs its twin in unsubscribe.
// m_subscribed keeps a second call from adding the handlers twice, which would count each kill
// double.
void AllFightController::subscribe() {
    if (m_subscribed) return;
    m_subscribed = true;
    AAllFightBossController::BossDeath += CallBack(this, &Self::PlusHealth);
    AHeroFight::HeroFall += CallBack(this, &Self::MinusHealthn);
    C_MainBoss::CreateM += CallBack(this, &Self::GenerateBoses);
    AAllFightBossController::ShootInBoss += engine::Delegate<void(int)>(this, &Self::CheckScalledColoursOff);
    GoToScene::GoToIntroPressed() += CallBack(this, &Self::killAllTweens);
}

void AllFightController::unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    AAllFightBossController::BossDeath -= CallBack(this, &Self::PlusHealth);
    AHeroFight::HeroFall -= CallBack(this, &Self::MinusHealthn);
    C_MainBoss::CreateM -= CallBack(this, &Self::GenerateBoses);
    AAllFightBossController::ShootInBoss -= engine::Delegate<void(int)>(this, &Self::CheckScalledColoursOff);
    GoToScene::GoToIntroPressed() -= CallBack(this, &Self::killAllTweens);
}

void AllFightController::dropHint() {
    if (!m_hintSubscribed) return;
    m_hintSubscribed = false;
    DropPesonResiverAllFight::StandInPosition -= engine::Delegate<void(std::string)>(this, &Self::HandOff);
}

void AllFightController::killAllTweens() {
    GameTweens::KillAll();
}

engine::Vector3 AllFightController::posOf(const std::vector<engine::Ref<engine::GameObject>>& list,
                                          int i) const {
    if (i < 0 || i >= static_cast<int>(list.size()) || !list[i]) return {};
    return list[i]->transform()->position();
}

// The opening.
void AllFightController::MoveCameraInStart() {
    KWB::AdsManager::ShowSmallBanner(KWB::ADS::AdPosition::Bottom_Centered);
    if (UI) UI->ShowPlaygroundGUI(true);
    MoveCam.Raise();
}

void AllFightController::HideHeroes() {
    for (auto& h : heroes)
        if (h) GameTweens::Join(tw::Scale(h->transform(), 0.f, 1)).WithEase(tw::Ease::InOutQuint);
    engine::Ref<Self> self(this);
    // 1.1 s outlasts the 1 s shrink, so the heroes have vanished before they are destroyed. The
    // weak self is tested because the controller may have gone with its scene by then.
    GameTweens::DelayedCall(1.1f, [self] {
        if (!self) return;
        for (auto& c : self->colours)
            if (c)
                if (auto* box = c->GetComponent<engine::BoxCollider2D>()) box->enabled(true);
        for (auto& h : self->heroes)
            if (h) engine::Object::Destroy(h.get());
    });
}

// The waves.
void AllFightController::SetMainBossGame() {
    if (poses.empty()) return;
    const int count = static_cast<int>(poses.size());
    std::vector<int> free, fresh;
    // free holds the spots that are not paused, fresh those of them that also differ from the
    // remembered spot. With three spots, spot 2 paused and RandPosMem 0, free is {0, 1} and fresh
    // is {1}, so the wave must take spot 1.
    for (int i = 0; i < count; ++i) {
        if (pausePoses.count(i)) continue;
        free.push_back(i);
        if (i != RandPosMem) fresh.push_back(i);
    }
    if (free.empty()) {
        // Every slot is paused: try again once one may be free.
        Invoke("SetMainBossGame", 1);
        return;
    }
    // Draws until the kind differs from the last wave's. RandBosMem starts at 0, so with that
    // default the first wave is never kind 0.
    do
        randBos = engine::Random::Range(0, 5);
    while (randBos == RandBosMem);
    RandBosMem = randBos;
    // With two or more spots paused a repeat is allowed, and RandPosMem keeps its older value, so
    // a later choice from fresh still avoids that older spot.
    if (pausePoses.size() >= 2 || fresh.empty()) {
        randPos = free[engine::Random::Range(0, static_cast<int>(free.size()))];
    } else {
        randPos = fresh[engine::Random::Range(0, static_cast<int>(fresh.size()))];
        RandPosMem = randPos;
    }
    const int n = engine::Random::Range(4, 6);
    engine::Log::Debug("AllFightController: a wave of " + std::to_string(n) + " of kind " +
                       std::to_string(randBos) + " on spot " + std::to_string(randPos));
    attack();
    engine::Ref<Self> self(this);
    // The first attack has just been made, so the tween supplies the other n - 1. For n = 4 they
    // come at 1.5, 3 and 4.5 s, and the next wave is chosen at 5.5 s. Kind and spot stay the same
    // throughout, since attack only reads them.
    m_wave = GameTweens::Join(tw::Tweens::Empty(1.5f))
                 .WithLoops(n - 1)
                 .OnStepComplete([self] {
                     if (self) self->attack();
                 })
                 .OnComplete([self] {
                     if (self) self->Invoke("SetMainBossGame", 1);
                 });
}

void AllFightController::attack() {
    SetBOSSInPos(randPos);
    CheckScalledColours();
}

void AllFightController::SetBOSSInPos(int indexPos) {
    if (!canMoveBoss || !BOSS) return;
    BOSS->MoveTo(indexPos);
    BOSS->SetAnim(indexPos == 1 ? "At3" : "At");
}

void AllFightController::CheckScalledColours() {
    if (randBos < 0 || randBos >= static_cast<int>(colours.size()) || !colours[randBos]) return;
    if (auto* cc = colours[randBos]->GetComponent<ColourController>()) cc->startTimerScale = true;
}

void AllFightController::CheckScalledColoursOff(int index) {
    if (index < 0 || index >= static_cast<int>(colours.size()) || !colours[index]) return;
    if (auto* cc = colours[index]->GetComponent<ColourController>()) cc->StopScale();
}

void AllFightController::GenerateBoses() {
    if (poses.empty()) return;
    if (randBos >= static_cast<int>(bosses.size()) || !bosses[randBos]) {
        engine::Log::Warning("AllFightController: no small monster of kind " + std::to_string(randBos));
        return;
    }
    boss = engine::Object::Instantiate(bosses[randBos].get(), posOf(poses, randPos),
                                       engine::Quaternion::identity());
    boss->SetActive(true);
    const std::string tag = boss->tag();
    if (randPos < static_cast<int>(heroPoses.size()) && heroPoses[randPos])
        if (auto* slot = heroPoses[randPos]->GetComponent<DropPesonResiverAllFight>()) slot->bossAhead = tag;
    auto* game = C_Game_Controller::Instance();
    // hand goes false here, so the hint is set up once per controller, and trainAllFightDone keeps
    // it away after a drop has been made. tagBoss holds this monster's tag for HandOff to compare.
    if (game && !game->trainAllFightDone && hand) {
        m_hintSubscribed = true;
        DropPesonResiverAllFight::StandInPosition +=
            engine::Delegate<void(std::string)>(this, &Self::HandOff);
        hand = false;
        tagBoss = tag;
        Invoke("StartHand", 2);
    }
}

void AllFightController::StartHand() {
    Audio::PlayVoice("gv - 57", 1, false);
    if (!Hand_) return;
    const engine::Vector3 card = posOf(colours, randBos);
    Hand_->Show(card);
    Hand_->Move(posOf(heroPoses, randPos), card);
}

// The first drop ends the hint and marks it as done, even if it is a wrong one; a name other than
// tagBoss only adds the voice line.
void AllFightController::HandOff(std::string name) {
    if (auto* game = C_Game_Controller::Instance()) game->trainAllFightDone = true;
    dropHint();
    if (Hand_) {
        Hand_->StopMove();
        Hand_->Hide();
    }
    if (name != tagBoss) Audio::PlayVoice("gv - 58", 1, false);
}

void AllFightController::AddPossInPause(int index) {
    pausePoses.emplace(index, index);
}

void AllFightController::DeletePossInPause(int index) {
    pausePoses.erase(index);
}

void AllFightController::RemovePos(int index) {
    if (index >= 0 && index < static_cast<int>(poses.size())) poses.erase(poses.begin() + index);
}

// The bar.
void AllFightController::PlusHealth() {
    if (!Health || m_ended) return;
    engine::Log::Debug("AllFightController: a kill at " + std::to_string(Health->fillAmount()));
    // The bar is tested before the step is added, so the kill that fills it does not win; the next
    // one finds it at 1 and does.
    if (Health->fillAmount() >= 1) {
        Health->fillAmount(1);
        decide("GoWinScene");
        return;
    }
    Health->fillAmount(Health->fillAmount() + kKillStep);
}

void AllFightController::MinusHealthn() {
    if (!Health || m_ended) return;
    engine::Log::Debug("AllFightController: a hero down at " + std::to_string(Health->fillAmount()));
    // A fall at 0.5 leaves 0.2 and the fight goes on; the next uses up the rest, so the bar is set
    // to 0 and the fight is lost. A bar already at 0 loses at once.
    if (Health->fillAmount() > 0) {
        Health->fillAmount(Health->fillAmount() - kFallStep);
        if (Health->fillAmount() > 0) return;
    }
    Health->fillAmount(0);
    decide("GoFallScene");
}

void AllFightController::decide(const char* ending) {
    canMoveBoss = false;
    // CancelInvoke drops every pending call by name, so it has to come before the ending's own
    // Invoke. The wave is a tween and not such a call; left running, its completion would queue
    // another wave.
    CancelInvoke();
    m_wave.Kill();
    Invoke(ending, 1);
}

void AllFightController::CancelAllInvoke() {
    canMoveBoss = false;
    CancelInvoke();
    m_wave.Kill();
}

// The endings.
void AllFightController::stopAllPulses() {
    for (auto& c : colours)
        if (c)
            if (auto* cc = c->GetComponent<ColourController>()) cc->StopScale();
}

void AllFightController::MoveCameraBack() {
    KWB::AdsManager::HideSmallBanner();
    MoveCamBack.Raise(BOSS ? BOSS->transform()->position() : engine::Vector3{});
}

void AllFightController::endFight(bool won) {
    // From here on PlusHealth and MinusHealthn return at once, so the bar and the result stay
    // fixed.
    m_ended = true;
    engine::Log::Info(won ? "AllFightController: the heroes win" : "AllFightController: the monsters win");
    stopAllPulses();
    DestroyAllBoss.Raise();
    ReturnHero.Raise();
    if (auto* game = C_Game_Controller::Instance()) {
        game->AllFightLevelPlayed();
        game->allFightWin = won;
    }
}

void AllFightController::GoWinScene() {
    endFight(true);
    if (UI) UI->ShowPlaygroundGUI(false);
    if (fireworks) fireworks->SetActive(true);
    KWB::AudioController::PlaySound("fireworks", KWB::StreamGroup::FX);
    // With the sound just played, the two loops give three bursts, at 0, 3 and 6 s, all before the
    // 7 s step below.
    GameTweens::Join(tw::Tweens::Empty(3)).WithLoops(2).OnStepComplete([] {
        KWB::AudioController::PlaySound("fireworks", KWB::StreamGroup::FX);
    });
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(7, [self] {
        if (!self) return;
        // The win screen waits for the voice to finish, while the lines after this call run in the
        // same step: HeroesWin starts the big monster's death, and the camera's target is read
        // before it walks off.
        Audio::PlayVoice("gv - 59", 1, false).OnComplete([self] {
            if (!self) return;
            if (GD* gd = GD::Instance()) {
                const auto animal = static_cast<GD::Animal>(engine::Random::Range(0, 3));
                if (auto* family = gd->GetFamily(animal)) family->transform()->position({0, 0, 0});
            }
            if (self->UI) self->UI->ShowWinScreen(true);
        });
        HeroesWin.Raise();
        self->MoveCameraBack();
        DestroyAllBoss.Raise();
        ReturnHero.Raise();
    });
}

void AllFightController::GoFallScene() {
    endFight(false);
    BossesWin.Raise();
    engine::Ref<Self> self(this);
    // A loss raises BossesWin at once, without the win's 7 s wait; the camera move and the fall
    // screen follow only when this sound ends.
    KWB::AudioController::PlaySound("gv - 60", KWB::StreamGroup::FX, 1).OnComplete([self] {
        if (!self) return;
        self->MoveCameraBack();
        if (self->UI) self->UI->ShowFallScreen(true);
    });
    if (UI) UI->ShowPlaygroundGUI(false);
    DestroyAllBoss.Raise();
    ReturnHero.Raise();
}

// Reached by name.
void AllFightController::DelayedLoadIntro(float delay) {
    GameTweens::DelayedCall(delay, [] { KWB::SceneLoader::SwitchToScene(KWB::Scenes::Intro); });
}

void AllFightController::SwitchObj(engine::GameObject* obj1, engine::GameObject* obj2) {
    if (!obj1 || !obj2) return;
    const engine::Vector3 p = obj1->transform()->position();
    obj1->transform()->position(obj2->transform()->position());
    obj2->transform()->position(p);
}

engine::GameObject* AllFightController::CheckPoint() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    const engine::Vector3 s = engine::Input::mousePosition();
    const engine::Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, 0});
    // The mask has just bit 17 set, so colliders on other layers are ignored even when they lie on
    // top.
    auto* c = engine::Physics2D::OverlapPoint({w.x, w.y}, 1 << kCheckLayer);
    return c ? c->gameObject() : nullptr;
}
