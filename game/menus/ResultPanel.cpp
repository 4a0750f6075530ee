/*
 * Shows the results of a level and decides where play goes next. ResultPanelController opens the
 * panel and routes by the current monster through the tables here, while ResultPanelUI runs the
 * drop and the stars as coroutines. The win and fail panels share a replay, which goes through the
 * RewardedShowController of the scene when ads are on and one is present, and straight to the
 * scene switch otherwise. Routing needs a live game controller; without one, those buttons do
 * nothing.
 */
#include "game/menus/ResultPanel.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/ManagerGoogle.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "framework/audio/AudioController.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/SceneLoader.h"

#include <algorithm>
#include <array>
#include <utility>

using KWB::Scenes;

engine::Ref<RewardedShowController> RewardedShowController::instance;
bool RewardedShowController::s_missingLogged = false;
// Defined after the two statics it resets, so both are already constructed when this registration
// runs.
const bool RewardedShowController::s_reset = engine::StaticReset::Register([] {
    instance.reset();
    s_missingLogged = false;
});

namespace {

/// Fight scene and city level by monster number.
constexpr std::array<std::pair<Scenes, Scenes>, 14> kRoutes{{
    {Scenes::Fight_Meteor, Scenes::PlayGround_Meteor},
    {Scenes::Fight_Water, Scenes::PlayGround_Water},
    {Scenes::Fight_Spider, Scenes::PlayGround_Spiders},
    {Scenes::Fight_Tornado, Scenes::PlayGround_Tornado},
    {Scenes::Fight_Cloud, Scenes::PlayGround_Cloud},
    {Scenes::Fight_Slime, Scenes::Playground_Slime},
    {Scenes::Fight_Flower, Scenes::Playground_Flower},
    {Scenes::Fight_Clesh, Scenes::Playground_Clesh},
    {Scenes::Fight_Osa, Scenes::Playground_Osa},
    {Scenes::Fight_Stone, Scenes::PlayGround_Stone},
    {Scenes::Fight_Brown, Scenes::Playground_Brown},
    {Scenes::Fight_Slug, Scenes::Playground_Slug},
    {Scenes::Fight_Robot, Scenes::PlayGround_Robot},
    {Scenes::Fight_Orange, Scenes::Playground_Orange},
}};

/// The monsters GoSityButton leads on.
constexpr int kCityButtonMonsters = 7;

// With no controller the returned monster is only a filler, so callers must test known before
// using it.
Bosses CurrentBoss(bool& known) {
    C_Game_Controller* game = C_Game_Controller::Instance();
    known = game != nullptr;
    return game ? game->currentBoss : Bosses::LavaMonster;
}

// None is what the lookups give for a monster outside the table, so such a route ends here
// quietly.
void Route(Scenes scene) {
    if (scene == Scenes::None) return;
    KWB::SceneLoader::SwitchToScene(scene, -1, engine::LoadSceneMode::Single);
}

/// The replay's sprite: element 0 with ads, element 1 without.
void SetRestartImage(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    // A list too short for the chosen index leaves the image with its present sprite.
    if (!image) return;
    const std::size_t i = KWB::ManagerGoogle::IsAdmobEnabled() ? 0 : 1;
    if (i < sprites.size()) image->sprite(sprites[i]);
}

} // namespace

// The enum value is the table index, so the order of kRoutes must follow Bosses. Value 6 gives
// Fight_Flower; 14 or a negative value gives None.
Scenes FightSceneOf(Bosses boss) {
    const int i = static_cast<int>(boss);
    return i >= 0 && i < static_cast<int>(kRoutes.size()) ? kRoutes[i].first : Scenes::None;
}

Scenes CitySceneOf(Bosses boss) {
    const int i = static_cast<int>(boss);
    return i >= 0 && i < static_cast<int>(kRoutes.size()) ? kRoutes[i].second : Scenes::None;
}

void ResultPanelController::CallResultPanel() {
    KWB::AdsManager::HideSmallBanner();
    if (resultPanel) resultPanel->ShowPanel(3);
    KWB::AudioController::PlaySound("fireworks", KWB::StreamGroup::FX);
}

void ResultPanelController::GoToNextScene() {
    bool known = false;
    const Bosses boss = CurrentBoss(known);
    if (known) Route(FightSceneOf(boss));
}

void ResultPanelController::GoToNextSceneSpace() {
    bool known = false;
    const Bosses boss = CurrentBoss(known);
    if (known) Route(CitySceneOf(boss));
}

void ResultPanelController::GoToBoss() {
    Route(Scenes::RoadMylt);
}

void ResultPanelUI::ShowPanel(int countStars) {
    gameObject()->SetActive(true);
    HideUiOnEnd();
    StartCoroutine(Show(countStars));
}

// Runs in sequence: the panel drops, then each star grows after the one before it. The count is
// cut to the stars that exist, so 3 asked of a container of 2 shows 2. Without a container the
// panel still drops, and the routine then ends.
engine::Routine ResultPanelUI::Show(int countStars) {
    if (fadeObj) fadeObj->SetActive(true);
    const int children = starsContainer ? starsContainer->childCount() : 0;
    countStars = std::min(countStars, children);
    auto drop = GameTweens::Join(engine::tween::MoveLocal(transform(), {0, 15, 0}, 0.8f))
                    .Snapping()
                    .WithEase(engine::tween::Ease::OutElastic);
    while (drop.isActive())
        co_await engine::NextFrame{};
    if (!starsContainer) co_return;
    if (countStars == 1) {
        // The middle star of three; a container of fewer shows its last child.
        const int index = std::min(2, children - 1);
        co_await ShowOneStart(starsContainer->GetChild(index));
        co_return;
    }
    for (int i = 0; i < countStars; ++i) {
        // Fireworks pair with stars by index; a shorter list or an empty slot just means a star
        // without one.
        if (static_cast<std::size_t>(i) < fireworks.size() && fireworks[i]) fireworks[i]->Play();
        co_await ShowOneStart(starsContainer->GetChild(i));
    }
}

// The sound plays before the null check, so an absent star is still heard. Returning only when the
// growth is over is what makes the caller's stars come one by one.
engine::Routine ResultPanelUI::ShowOneStart(engine::Transform* star) {
    KWB::AudioController::PlaySound("coins_passing_level", KWB::StreamGroup::FX);
    if (!star) co_return;
    star->localScale({0.1f, 0.1f, 0.1f});
    auto grow = GameTweens::Join(engine::tween::Scale(star, {1, 1, 1}, 0.5f))
                    .WithEase(engine::tween::Ease::OutElastic);
    while (grow.isActive())
        co_await engine::NextFrame{};
}

// The variant without stars: it starts the drop and returns without waiting for it.
void ResultPanelUI::ShowPanel() {
    KWB::AudioController::PlaySound("Departure_side_windows", KWB::StreamGroup::FX);
    gameObject()->SetActive(true);
    HideUiOnEnd();
    if (fadeObj) fadeObj->SetActive(true);
    GameTweens::Join(engine::tween::MoveLocal(transform(), {0, 15, 0}, 0.8f))
        .Snapping()
        .WithEase(engine::tween::Ease::OutElastic);
}

// The elements shrink to scale 0 and their objects stay active.
void ResultPanelUI::HideUiOnEnd() {
    for (auto& ui : uiToHide)
        if (ui) GameTweens::Join(engine::tween::Scale(ui->transform(), 0.0f, 0.4f));
}

// Goes directly to the engine's scene manager, whereas Route uses the framework's loader.
void ResultPanelUI::LoadScene(std::string scene) {
    engine::SceneManager::LoadScene(scene);
}

// The first live controller wins and a later one destroys itself, so nothing may touch members
// after that call. Clearing the flag lets a later absence be logged again.
void RewardedShowController::Awake() {
    if (instance.alive() && instance.get() != this) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    instance = this;
    s_missingLogged = false;
}

bool RewardedShowController::Present() {
    if (instance.alive()) return true;
    if (!s_missingLogged) {
        engine::Log::Error("RewardedShowController: none in this scene; going on without an ad");
        s_missingLogged = true;
    }
    return false;
}

// The callbacks hold the name by value because they can run after this method has returned. If the
// ad call answers false, the switch is made here instead.
void RewardedShowController::Show(Scenes nextScene) {
    const std::string name = KWB::SceneName(nextScene);
    const bool shown = KWB::AdsManager::ShowRewardedElseInterAd(
        [name] {
            KWB::AdsManager::ResetLastInterstitialTime();
            KWB::SceneManagement::SceneLoaderBase::SwitchViaEmpty(name);
        },
        [] {
            KWB::AdsManager::ResetLastInterstitialTime();
            engine::Log::Info("FAIL!!!");
        },
        true);
    if (!shown) {
        KWB::AdsManager::SetInterDelayDone();
        KWB::SceneManagement::SceneLoaderBase::SwitchViaEmpty(name);
    }
}

void PanelWinController::Awake() {
    SetImage();
}

void PanelWinController::SetImage() {
    SetRestartImage(restartButton.get(), buttonRestartSprites);
}

// The game controller is reloaded before either path. The ad path must return early, because Show
// does the scene switch itself.
void PanelWinController::Action() {
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->ReloadGameController();
    const Scenes current = KWB::SceneLoader::GetCurrentScene();
    if (KWB::ManagerGoogle::IsAdmobEnabled() && RewardedShowController::Present()) {
        RewardedShowController::Instance()->Show(current);
        return;
    }
    KWB::SceneManagement::SceneLoaderBase::SwitchViaEmpty(KWB::SceneName(current));
}

void PanelFailController::OnEnable() {
    StartSkip();
}

void PanelFailController::OnDestroy() {
    CancelInvoke();
}

// The method is named by a string, so renaming ShowSkip means changing it here as well; OnDestroy
// cancels a call still waiting.
void PanelFailController::StartSkip() {
    if (KWB::ManagerGoogle::IsAdmobEnabled()) Invoke("ShowSkip", 5);
}

// Ads are checked again since the setting may have changed during the delay.
void PanelFailController::ShowSkip() {
    if (KWB::ManagerGoogle::IsAdmobEnabled() && skipBtn)
        GameTweens::Join(engine::tween::Scale(skipBtn.get(), 1.0f, 0.4f));
}

// Levels are reset even when no route follows. Monster 6 leads on to its city; monster 7 has a
// city in the table but stops at this limit.
void GoSityButton::Action() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) return;
    game->ResetLevels();
    const int boss = static_cast<int>(game->currentBoss);
    if (boss >= 0 && boss < kCityButtonMonsters) Route(CitySceneOf(game->currentBoss));
}
