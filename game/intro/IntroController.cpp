/*
 * Runs the hub as a chain of delayed calls, sound completions and static events. Start stores the
 * threat, and StartGameMessage picks a route by the flags on C_Game_Controller; with that
 * controller present, each route leads to StartGame, at once or through the StarInPosition event.
 * From there LurraStartChoiseCostume opens the colliders and speaks, and a tap leads through
 * ItemChosen and LoadMessage to the monster panel, or through ChoseAllFight to the fight. Pending
 * steps sit in `tw`, so whoever starts a new sequence clears it first and schedules afterwards.
 */
#include "game/intro/IntroController.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioHandler.h"
#include "framework/core/BufferManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/SceneLoader.h"
#include "game/intro/BossCards.h"
#include "game/intro/StarsController.h"

#include <algorithm>
#include <array>

using KWB::AudioController;
using KWB::StreamGroup;
using KWB::Audio::AudioControllerBase;
using KWB::Audio::PlayingSound;

engine::Event<> IntroController::s_startMessage;
engine::Event<> IntroController::s_endMessage;
engine::Event<> IntroController::s_endMessageAll;
// The events are static and outlive any one controller, so the registered callback empties their
// listener lists.
const bool IntroController::s_reset = engine::StaticReset::Register([] {
    s_startMessage.Clear();
    s_endMessage.Clear();
    s_endMessageAll.Clear();
});
engine::Event<> GorvaMenu::s_message;
const bool GorvaMenu::s_reset = engine::StaticReset::Register([] { s_message.Clear(); });
engine::Event<GD::Powers> CostumeScr::s_tappedObject;
const bool CostumeScr::s_reset = engine::StaticReset::Register([] { s_tappedObject.Clear(); });

namespace {

constexpr int kVoice = static_cast<int>(StreamGroup::VOICE);
constexpr int kFx = static_cast<int>(StreamGroup::FX);

/// The first line of the announcement by threat.
constexpr std::array<const char*, 7> kThreatKeys{"gv - 4",  "gv - 2",  "gv - 3", "gv - 35",
                                                 "gv - 36", "gv - 37", "gv - 38"};
/// The chosen hero's line by power.
constexpr std::array<const char*, 5> kHeroKeys{"gv - 16", "gv - 18", "gv - 17", "gv - 19", "gv - 20"};
/// The costume punched after each key of the introduction, after "gv - 9" and "gv - 11" (costume 0).
constexpr std::array<const char*, 4> kPunchKeys{"gv - 13", "gv - 10", "gv - 14", "gv - 12"};
// The index in CostumesTr that follows the five costumes, 0 to 4.
constexpr std::size_t kAllHeroesChoice = 5;

std::vector<float> Pauses(std::size_t n) {
    return std::vector<float>(n, IntroController::kPause);
}

} // namespace

// Zero is a valid length, so callers test for `>= 0` and treat only a negative result as a missing
// clip.
float IntroController::KeyLength(const std::string& key) {
    auto clip = KWB::LocalizationManager::GetSound(key);
    return clip ? clip->length() : -1;
}

// StarInPosition gets two handlers, so one landing both restarts the introduction and refreshes
// the slots. OnDisable must mirror this list entry by entry.
void IntroController::OnEnable() {
    CostumeScr::TappedObject().Add({this, &IntroController::ItemChosen});
    StarsMove::StarInPosition().Add({this, &IntroController::StartGame});
    StarsMove::StarInPosition().Add({this, &IntroController::CheckFilledStarsOnLanding});
    StarsController::AllStarsInPosition().Add({this, &IntroController::ActivateStuffAnimation});
    AllHeroStuffChoise::TappedOn().Add({this, &IntroController::ChoseAllFight});
    BossesScrollPanelController::panelShow().Add({this, &IntroController::OnBossesPanelShow});
}

void IntroController::OnDisable() {
    CostumeScr::TappedObject().Remove({this, &IntroController::ItemChosen});
    StarsMove::StarInPosition().Remove({this, &IntroController::StartGame});
    StarsMove::StarInPosition().Remove({this, &IntroController::CheckFilledStarsOnLanding});
    StarsController::AllStarsInPosition().Remove({this, &IntroController::ActivateStuffAnimation});
    AllHeroStuffChoise::TappedOn().Remove({this, &IntroController::ChoseAllFight});
    BossesScrollPanelController::panelShow().Remove({this, &IntroController::OnBossesPanelShow});
}

void IntroController::OnDestroy() {
    ReleaseTweens();
}

void IntroController::Start() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) {
        engine::Log::Error("IntroController: there is no C_Game_Controller; the hub stays still");
        return;
    }
    // This must run before StartGameMessage, which sets firstIntroPlayed; otherwise the first
    // visit would not be recognised here.
    if (!game->levelActivated) {
        if (!game->firstIntroPlayed) {
            game->AddStarStatuses(4);
            if (Stars_control) Stars_control->CheckFilledStars();
        } else if (game->activeStars && game->boolCheck) {
            SetAllCostumesStuffVisualization();
            if (Stars_control) Stars_control->CheckFilledStars();
            // Cleared once used, so the saved light and stars are restored once for each time the
            // flag is set.
            game->boolCheck = false;
        }
    }
    if (GD* gd = GD::Instance())
        MessageType = gd->GetNewMessage();
    else
        engine::Log::Error("IntroController: there is no GD; the threat is not advanced");
    // Stored even without a GD; MessageType then simply keeps the value it had.
    KWB::BufferManager::SetVar("ThreatType", static_cast<int>(MessageType));
    game->ReloadGameController();
    AudioControllerBase::ReleaseLeaveMusic();
    AudioControllerBase::PlayMusic("Loop 4 song", 1, true);
    StartGameMessage();
}

// Chooses between three routes: the all-heroes choice is already open, a level was just finished,
// or an ordinary visit. Only the middle one does not call StartGame here, because StarsBlock
// reaches it when the star lands.
void IntroController::StartGameMessage() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) return;
    if (game->levelActivated) {
        EnabledStuff();
        StartGame();
    } else if (game->firstIntroPlayed && game->levelIsDone) {
        // Consumed before the star flies, so one finished level sends one star and a later visit
        // takes the ordinary route.
        game->levelIsDone = false;
        StarsBlock();
    } else {
        if (!game->firstIntroPlayed)
            game->firstIntroPlayed = true;
        else if (Stars_control)
            Stars_control->CheckFilledStars();
        StartGame();
    }
}

// Any pending sequence is dropped before the new one is scheduled. The delay is 2 seconds, or
// delayAfterActiveteStsrs once levelActivated is set. The last key, "gv - 12", is left out of the
// list because LurraStartChoiseCostume plays it separately on the FX group.
void IntroController::StartGame() {
    ReleaseTweens();
    SndsAfter = {"gv - 8", "gv - 9", "gv - 11", "gv - 13", "gv - 10", "gv - 14"};
    C_Game_Controller* game = C_Game_Controller::Instance();
    LurraStartChoiseCostume(game && game->levelActivated ? delayAfterActiveteStsrs : 2);
}

void IntroController::CheckFilledStarsOnLanding() {
    if (Stars_control) Stars_control->CheckFilledStars();
}

// Ended tweens are pruned on each call, so `tw` does not grow over a long visit. The Ref is
// checked before `fn` runs, which is why callers may capture a plain `this` in it.
void IntroController::Hold(float delay, std::function<void()> fn) {
    std::erase_if(tw, [](const engine::tween::Tween& t) { return !t.isActive(); });
    engine::Ref<IntroController> self(this);
    tw.push_back(GameTweens::DelayedCall(delay, [self, fn = std::move(fn)] {
        if (self) fn();
    }));
}

// An index without a costume is ignored. The punch is not put in `tw`, so ReleaseTweens lets a
// running one finish.
void IntroController::Punch(std::size_t index) {
    if (index < CostumesTr.size() && CostumesTr[index])
        GameTweens::Join(engine::tween::PunchScale(CostumesTr[index].get(), {0.1f, 0.1f, 0.1f}, 2, 1, 1));
}

void IntroController::DropFinished() {
    std::erase_if(playing, [](const PlayingSound& p) { return !p.IsPlaying(); });
}

// Resolves the keys in the current language and builds one interval per clip found, plus the
// trailing ones. With keys A, B, C, where B is missing, and pauses 1, 2, 3, 4, it plays A and C
// with the intervals 1, 3, 4.
void IntroController::PlayHeld(const std::vector<std::string>& keys, std::vector<float> pauses, int group,
                               std::function<void()> done) {
    // Missing keys are skipped with their pauses; pauses beyond the keys trail the last clip.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<float> intervals;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (auto clip = KWB::LocalizationManager::GetSound(keys[i])) {
            clips.push_back(std::move(clip));
            intervals.push_back(i < pauses.size() ? pauses[i] : 0);
        }
    for (std::size_t i = keys.size(); i < pauses.size(); ++i)
        intervals.push_back(pauses[i]);
    // With no clip at all `done` must still run, or the sequence would stop here. Only trailing
    // pauses are left to wait for: six missing keys with seven pauses of 0.7 wait 0.7 seconds. The
    // wait sits in `tw`, so a new sequence cancels it.
    if (clips.empty()) {
        float wait = 0;
        for (float p : intervals)
            wait += p;
        if (done) Hold(wait, std::move(done));
        return;
    }
    PlayingSound sound = AudioControllerBase::Play(clips).Group(group).Intervals(intervals).Start();
    playing.push_back(sound);
    engine::Ref<IntroController> self(this);
    // The sound can outlive the controller, hence the check. Ended handles are dropped before
    // `done`, which may add the next sound to `playing`.
    sound.OnComplete([self, done = std::move(done)] {
        if (!self) return;
        self->DropFinished();
        if (done) done();
    });
}

// Six keys get seven pauses; the seventh is the gap before "gv - 12". MessageCompleate counts the
// same gap when it times the punches, so the two must change together.
void IntroController::LurraStartChoiseCostume(float delay) {
    Hold(delay, [this] {
        MessageCompleate();
        PlayHeld(SndsAfter, Pauses(SndsAfter.size() + 1), kVoice,
                 [this] { PlayHeld({"gv - 12"}, {}, kFx, [this] { AllHeroOpenedPhrase(); }); });
    });
}

// Schedules each punch for the moment its clip ends, using the lengths and pauses that PlayHeld
// will use. If every clip lasts 2 seconds, `d` goes 2.7, 5.4, 8.1 for the first costume, then
// 10.8, 13.5, 16.2 and 18.9 for the other four. A missing clip adds neither length nor pause, as
// in PlayHeld.
void IntroController::MessageCompleate() {
    s_endMessage.Raise();
    const float first = KeyLength("gv - 8");
    float d = first >= 0 ? first + kPause : 1;
    if (Background) Background->SetTrigger("Shift");
    EnableChose = true;
    // Costumes can be tapped from here on, while the introduction is still being spoken;
    // ItemChosen cancels the remaining punches.
    CollidersOn(true);
    for (const char* key : {"gv - 9", "gv - 11"})
        if (const float len = KeyLength(key); len >= 0) d += len + kPause;
    Hold(d, [this] { Punch(0); });
    for (std::size_t i = 0; i < kPunchKeys.size(); ++i) {
        if (const float len = KeyLength(kPunchKeys[i]); len >= 0) d += len + kPause;
        Hold(d, [this, i] { Punch(i + 1); });
    }
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (game && game->levelActivated) {
        if (const float len = KeyLength("gv - 54"); len >= 0) d += len + kPause;
        Hold(d, [this] { Punch(kAllHeroesChoice); });
    }
    // Hides all seven, so it does not matter which picture GameMessage showed.
    for (auto* picture :
         {&MeteorMess, &WaterMess, &SpiderMess, &TornadoMess, &CloudMess, &SlimeMess, &FlowerMess})
        if (*picture) (*picture)->SetActive(false);
}

// Reached from a sound's completion, which clearing `tw` does not cancel, so a choice made
// meanwhile has to be checked here.
void IntroController::AllHeroOpenedPhrase() {
    if (itemChoosen) return;
    Hold(1, [this] {
        C_Game_Controller* game = C_Game_Controller::Instance();
        if (!game || !game->levelActivated) {
            PlayHeld({"gv - 15"}, {}, kVoice, [] { s_endMessageAll.Raise(); });
            return;
        }
        const float len = KeyLength("gv - 54");
        if (len < 0) return;
        PlayHeld(SndsUpdate, {kPause, kPause}, kVoice, {});
        // "gv - 54" starts after its own pause and so ends at `len + kPause`. For a clip of 3
        // seconds the punch comes at 3.7, "gv - 15" starts at 4.4, and the event follows at 4.7,
        // without waiting for that second line to end.
        Hold(len + kPause, [this] { Punch(kAllHeroesChoice); });
        Hold(len + 1.7f, [] { s_endMessageAll.Raise(); });
    });
}

// The costumes follow `param` alone, but the all-heroes collider opens only when levelActivated is
// set too. Closing turns both off.
void IntroController::CollidersOn(bool param) {
    AllCollidersOn = param;
    for (auto& c : Costumes)
        if (c) c->enabled(param);
    if (!param) {
        if (AllCostumesStuff) AllCostumesStuff->enabled(false);
        return;
    }
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (game && game->levelActivated) {
        if (AllCostumesStuff) AllCostumesStuff->enabled(true);
        AllCostumesCollidersON = true;
    }
}

// The first entry with the tapped power wins if there are duplicates.
void IntroController::ItemChosen(GD::Powers type) {
    // A power without a figure is ignored before anything of the running sequence is touched.
    engine::GameObject* hero = nullptr;
    for (auto& entry : Heroes)
        if (entry.type == type) {
            hero = entry.Object.get();
            break;
        }
    if (!hero) return;

    // KillAll reaches further than ReleaseTweens, since it also stops game tweens that `tw` does
    // not hold, such as punches. What remains in `tw` are dead handles, so clearing is enough.
    GameTweens::KillAll();
    tw.clear();
    EnableChose = false;
    // Keeps AllHeroOpenedPhrase silent if the introduction's completion arrives after the tap.
    itemChoosen = true;
    AudioControllerBase::ReleaseLeaveMusic();
    const int power = static_cast<int>(type);
    if (C_Game_Controller* game = C_Game_Controller::Instance())
        game->currentHero = static_cast<::Heroes>(power);
    const std::string key = power >= 0 && power < static_cast<int>(kHeroKeys.size()) ? kHeroKeys[power] : "";
    AudioController::PlaySound("show_hero", StreamGroup::FX);
    // How long the hero stays: the clip plus half a second, so 3 seconds give 3.5. Without a clip
    // a non-zero delayAfterActiveteStsrs is used once and reset, and failing that 5 seconds.
    float delay = 5;
    if (const float len = key.empty() ? -1 : KeyLength(key); len >= 0) {
        delay = len + 0.5f;
    } else if (delayAfterActiveteStsrs != 0) {
        delay = delayAfterActiveteStsrs;
        delayAfterActiveteStsrs = 0;
    }
    CollidersOn(false);
    KWB::BufferManager::SetVar("PersonageType", power);
    // Scaled to zero before being activated, so the hero grows in and is never drawn at full size
    // first.
    hero->transform()->localScale({0, 0, 0});
    hero->SetActive(true);
    GameTweens::Join(engine::tween::Scale(hero->transform(), 1.0f, 0.9f));
    if (auto* skeleton = hero->GetComponentInChildren<engine::SkeletonAnimation>(true))
        skeleton->animationState().SetAnimation(0, "heroic_idle", true);
    if (Shine) {
        Shine->sortingOrder(150);
        Shine->gameObject()->SetActive(true);
    }
    if (!key.empty()) AudioController::PlaySound(key, StreamGroup::VOICE);
    LoadMessage(delay, hero, GorvaMenuPersonage.get());
}

// After `delay` the hero shrinks for 0.9 seconds, and only when that ends is `gorva` activated;
// the panel follows 1 second after the shrink began. The 0.1 second between them lets listeners on
// `gorva` subscribe before EndMessage is raised, so keep the second time longer than the first.
// Without a hero `gorva` is not activated.
void IntroController::LoadMessage(float delay, engine::GameObject* hero, engine::GameObject* gorva) {
    s_endMessageAll.Raise();
    engine::Ref<engine::GameObject> heroRef(hero), gorvaRef(gorva);
    Hold(delay, [this, heroRef, gorvaRef] {
        if (heroRef)
            GameTweens::Join(engine::tween::Scale(heroRef->transform(), 0.0f, 0.9f))
                .OnComplete([heroRef, gorvaRef] {
                    if (heroRef) heroRef->SetActive(false);
                    if (gorvaRef) gorvaRef->SetActive(true);
                });
        if (Shine) Shine->gameObject()->SetActive(false);
        CollidersOn(false);
        Hold(1, [this] {
            s_endMessage.Raise();
            PlayHeld({"gv - 31"}, {}, kVoice, {});
            if (BossesScrollPanel) BossesScrollPanel->SetActive(true);
            if (BossesScrollPanelFade) BossesScrollPanelFade->SetActive(true);
            // A missing clip has a negative length; clamping it to zero raises the event without a
            // wait.
            Hold(std::max(KeyLength("gv - 31"), 0.0f), [] { s_endMessageAll.Raise(); });
        });
    });
}

// The new introduction starts half a second before "gv - 53" ends: a clip of 4 seconds gives a
// delay of 3.5. The delay must be set before StartGame, which reads it, and KillAll must come
// before StartGame too, or it would kill the call just scheduled.
void IntroController::ActivateStuffAnimation() {
    if (const float len = KeyLength("gv - 53"); len >= 0) delayAfterActiveteStsrs = len - 0.5f;
    GameTweens::KillAll();
    tw.clear();
    StartGame();
    AudioController::PlaySound("gv - 53", StreamGroup::VOICE);
    s_endMessage.Raise();
    if (Stars_control) Stars_control->CheckFilledStars();
    if (Background) Background->SetTrigger("Costumes");
    if (light) GameTweens::Join(engine::tween::Intensity(light.get(), 0.7f, 3));
    // Not held in `tw`: a later StartGame of this landing must not cancel the row's own animation.
    GameTweens::DelayedCall(3, [] {
        if (C_Game_Controller* game = C_Game_Controller::Instance())
            game->ChangeVisualizationOfAllCostumesStuff(0.7f, false);
    });
    for (auto& star : stars)
        if (star) {
            engine::Ref<engine::GameObject> s = star;
            GameTweens::Join(engine::tween::MoveLocal(star->transform(), {0, 0, 0}, 3)).OnComplete([s] {
                if (s) s->SetActive(false);
            });
        }
}

// Sets at once what ActivateStuffAnimation reaches by animation: the light at 0.7 and the stars
// hidden. On a new controller both collider flags are normally still false, so the all-heroes
// collider waits for CollidersOn.
void IntroController::EnabledStuff() {
    if (AllCollidersOn) AllCostumesCollidersON = true;
    if (light) light->intensity(0.7f);
    for (auto& star : stars)
        if (star) star->SetActive(false);
    if (AllCostumesCollidersON && AllCostumesStuff) AllCostumesStuff->enabled(true);
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->activeStars = false;
}

void IntroController::SetAllCostumesStuffVisualization() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) return;
    if (light) light->intensity(game->allCostumesStuffLight);
    for (auto& star : stars)
        if (star) star->SetActive(game->activeStars);
}

// The slots are refreshed and the next free one is picked before a star is asked to fly. StartGame
// then comes from the landing, through the handler added in OnEnable.
void IntroController::StarsBlock() {
    if (!Stars_control) {
        engine::Log::Error("IntroController: there is no StarsController; going on without a star");
        StartGame();
        return;
    }
    Stars_control->CheckFilledStars();
    Stars_control->GetNextFreeStaticStar();
    // When no star can fly the hub goes on at once, as if it had landed.
    if (!Stars_control->DetermainationMovedStar()) StarsMove::StarInPosition().Raise();
}

void IntroController::ChoseAllFight() {
    EnableChose = false;
    AudioControllerBase::ReleaseLeaveMusic();
    AudioController::PlaySound("show_hero", StreamGroup::FX);
    CollidersOn(false);
    if (AllHeroVSBoss) {
        AllHeroVSBoss->transform()->localScale({0, 0, 0});
        AllHeroVSBoss->SetActive(true);
        GameTweens::Join(engine::tween::Scale(AllHeroVSBoss->transform(), {0.8f, 0.8f, 0}, 1));
    }
    if (Shine) {
        // The green channel is an 8-bit value scaled to the 0 to 1 range.
        Shine->startColor({0, 170.0f / 255.0f, 1, 0.5f});
        Shine->sortingOrder(150);
        Shine->gameObject()->SetActive(true);
    }
    // One key with two pauses: the clip starts at once and the scene changes half a second after
    // it ends. If the clip is missing, the change still comes after that half second.
    PlayHeld({"gv - 55"}, {0, 0.5f}, kVoice, [] {
        KWB::SceneLoader::SwitchToScene(KWB::Scenes::AllFight, -1, engine::LoadSceneMode::Single);
    });
}

// A value outside the enum gives null, which GameMessage tolerates by testing the picture before
// use.
engine::GameObject* IntroController::ThreatPicture(GD::Threat threat) const {
    switch (threat) {
    case GD::Threat::fire:
        return MeteorMess.get();
    case GD::Threat::water:
        return WaterMess.get();
    case GD::Threat::spider:
        return SpiderMess.get();
    case GD::Threat::tornado:
        return TornadoMess.get();
    case GD::Threat::cloud:
        return CloudMess.get();
    case GD::Threat::slime:
        return SlimeMess.get();
    case GD::Threat::flower:
        return FlowerMess.get();
    }
    return nullptr;
}

// Times count from the call: the signal at 1 second, StartMessage and the picture at 2, the voice
// sequence at 2.8, with its first clip 0.7 later. The tornado picture waits 2 more seconds and
// appears at 4. DressUp loads when both lines are over. A threat outside the table leaves Snds[0]
// unchanged.
void IntroController::GameMessage() {
    ReleaseTweens();
    const int threat = static_cast<int>(MessageType);
    if (threat >= 0 && threat < static_cast<int>(kThreatKeys.size())) Snds[0] = kThreatKeys[threat];
    Snds[1] = "gv - 7";
    Hold(1, [] { AudioController::PlaySound("message", StreamGroup::FX, 1, false); });
    Hold(2, [this] {
        s_startMessage.Raise();
        engine::Ref<engine::GameObject> picture(ThreatPicture(MessageType));
        if (MessageType == GD::Threat::tornado)
            Hold(2, [picture] {
                if (picture) picture->SetActive(true);
            });
        else if (picture)
            picture->SetActive(true);
    });
    Hold(2.8f, [this] { PlayHeld(Snds, {kPause, kPause}, kVoice, [this] { LoadNextSceene(0); }); });
}

// Held in `tw`, so ReleaseTweens can still call off the scene change until the delay ends.
void IntroController::LoadNextSceene(float delay) {
    Hold(delay, [] {
        AudioControllerBase::ReleaseLeaveMusic();
        KWB::SceneLoader::SwitchToScene(KWB::Scenes::DressUp, -1, engine::LoadSceneMode::Single);
    });
}

// Stops only what `tw` holds; sounds in `playing` go on, and their completions still run.
void IntroController::ReleaseTweens() {
    for (auto& t : tw)
        t.Kill();
    tw.clear();
}

// Acts on the whole game group, not only on the tweens in `tw`.
void IntroController::PauseAllTweens() {
    GameTweens::PauseAll();
}

void IntroController::PlayAllTweens() {
    GameTweens::PlayAll();
}

// Reaches only sounds started by PlayHeld; those started through AudioController::PlaySound are
// not in `playing`.
void IntroController::MuteSceneVoices(bool mute) {
    for (auto& p : playing)
        p.Mute(mute);
}

void IntroController::OnBossesPanelShow(bool show) {
    if (show) return;
    if (BossesScrollPanel) BossesScrollPanel->SetActive(true);
    if (BossesScrollPanelFade) BossesScrollPanelFade->SetActive(true);
}

engine::Animator* GorvaMenu::animator() const {
    auto* a = GetComponent<engine::Animator>();
    if (!a) engine::Log::Info("Animator = 0");
    return a;
}

// Events raised while the object is inactive are missed, so it has to be activated before the
// controller raises them.
void GorvaMenu::OnEnable() {
    IntroController::EndMessage().Add({this, &GorvaMenu::EndMessageAct});
    IntroController::EndMessageAll().Add({this, &GorvaMenu::EndMessageActAll});
    IntroController::StartMessage().Add({this, &GorvaMenu::StartMessageAct});
}

void GorvaMenu::OnDisable() {
    IntroController::EndMessage().Remove({this, &GorvaMenu::EndMessageAct});
    IntroController::EndMessageAll().Remove({this, &GorvaMenu::EndMessageActAll});
    IntroController::StartMessage().Remove({this, &GorvaMenu::StartMessageAct});
}

void GorvaMenu::StartMessageAct() {
    if (auto* a = animator()) {
        // A trigger stays set until a transition uses it, so the opposite one is reset first;
        // otherwise it could fire later and undo this change. The two handlers below do the same.
        a->ResetTrigger("ThinkI");
        a->SetTrigger("StartI");
    }
}

void GorvaMenu::EndMessageAct() {
    if (auto* a = animator()) {
        a->ResetTrigger("ThinkI");
        a->SetTrigger("Think");
    }
}

void GorvaMenu::EndMessageActAll() {
    if (auto* a = animator()) {
        a->ResetTrigger("Think");
        a->SetTrigger("ThinkI");
    }
}

void GorvaMenu::EvenMessageShown() {
    s_message.Raise();
}

// IntroController::ItemChosen receives the power and decides whether a figure exists for it.
void CostumeScr::OnRayTapped() {
    s_tappedObject.Raise(HeroType);
}
