/*
 * Enters the game's components and records into the engine's type registry under fixed string
 * names, together with their bases, fields and methods. RegisterGameTypes is the entry point: it
 * lets one call per engine start through, registers the framework's types, then runs the four
 * local groups and the register functions of the other game modules. The groups share no state
 * except the registry itself. Finally it queues a startup hook, which runs later and not during
 * registration.
 */
#include "game/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "framework/core/StartupHooks.h"
#include "game/data/GD.h"
#include "game/data/PoolManager.h"
#include "game/demo/RegisterDemoTypes.h"
#include "game/demo/Test.h"
#include "game/dress/RegisterDressTypes.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/RegisterOfferTypes.h"
#include "game/flow/SmallBannerLifecycle.h"
#include "game/flow/SwitchBackToScene.h"
#include "game/intro/BossCards.h"
#include "game/intro/IntroController.h"
#include "game/intro/StarsController.h"
#include "game/menus/RegisterMenuControlTypes.h"
#include "game/menus/ResultPanel.h"
#include "game/toolkit/RegisterToolkitTypes.h"

namespace {

/// The game state wakes and starts before the other components of its scene.
constexpr int kGameStateOrder = -1000;

// Registers the game state and the components that change scenes. Each entry pairs a string with a
// member pointer. The compiler checks the pointer, so a removed member breaks the build, but
// nothing checks the string: when a member is renamed, the string can stay, and when the string
// changes, whatever refers to it must change too. The members named here must also be accessible
// from outside their class.
void RegisterFlowTypes() {
    using engine::TypeRegistry;
    using C = C_Game_Controller;
    // No other registration in these functions passes an order. With -1000 the state is awake
    // before components with a higher order in the same scene, so they can use it in their own
    // Awake.
    TypeRegistry::Component<C>("C_Game_Controller", kGameStateOrder)
        .Base<engine::Behaviour>()
        .Field("currentBoss", &C::currentBoss)
        .Field("currentHero", &C::currentHero)
        .Field("isFirstStart", &C::isFirstStart)
        .Field("isFightLevel", &C::isFightLevel)
        .Field("isRoadLevel", &C::isRoadLevel)
        .Field("isSkyLevel", &C::isSkyLevel)
        .Field("isRoadMylt", &C::isRoadMylt)
        .Field("isAllFight", &C::isAllFight)
        .Field("fuelEnd", &C::fuelEnd)
        .Field("timelEnd", &C::timelEnd)
        .Field("levelIsDone", &C::levelIsDone)
        .Field("score", &C::score)
        .Field("boss_is_win", &C::boss_is_win)
        .Field("hero_is_win", &C::hero_is_win)
        .Field("firstIntroPlayed", &C::firstIntroPlayed)
        .Field("allCostumesStuffLight", &C::allCostumesStuffLight)
        .Field("activeStars", &C::activeStars)
        .Field("rewardedShown", &C::rewardedShown)
        .Field("countFilledStars", &C::countFilledStars)
        .Field("boolCheck", &C::boolCheck)
        .Field("levelActivated", &C::levelActivated)
        .Field("trainPlaygroundDone", &C::trainPlaygroundDone)
        .Field("trainRoadDone", &C::trainRoadDone)
        .Field("trainSkyDone", &C::trainSkyDone)
        .Field("trainAllFightDone", &C::trainAllFightDone)
        .Field("indexBoss", &C::indexBoss)
        .Field("countWin", &C::countWin)
        .Field("allFightWin", &C::allFightWin)
        .Field("countHintHand", &C::countHintHand)
        .Field("CountFightScenes", &C::CountFightScenes)
        .Field("lastIndexLogo", &C::lastIndexLogo)
        .Field("need_final_fall", &C::need_final_fall)
        .Field("startStarBlock", &C::startStarBlock)
        .Field("trainDressUp", &C::trainDressUp)
        .Field("trainDressOff", &C::trainDressOff)
        .Field("myltPlay", &C::myltPlay)
        .Method("LoadPlayerPrefs", &C::LoadPlayerPrefs)
        .Method("SavePlayerPrefs", &C::SavePlayerPrefs)
        .Method("ReloadGameController", &C::ReloadGameController)
        .Method("ResetLevels", &C::ResetLevels)
        .Method("ClearStarStatuses", &C::ClearStarStatuses)
        .Method("CheckCountFilledstars", &C::CheckCountFilledstars)
        .Method("AllFightLevelPlayed", &C::AllFightLevelPlayed);

    using namespace KWB::SceneManagement;
    // The using directive above lets the scene-management types be named without their namespace.
    // This button builds on the framework's PointerClickBase, whereas the two scene components
    // further down derive directly from Behaviour.
    TypeRegistry::Component<GoToSceneButton>("GoToSceneButton")
        .Base<KWB::PointerClickBase>()
        .Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode)
        .Field("target", &GoToSceneButton::target);
    // A second class with the same short name, kept apart by its qualified registry name. It adds
    // no entries of its own; `safeTarget`, `resetGameMode` and `target` belong to its base, which
    // is registered just before it.
    TypeRegistry::Component<KWB::Linker::GoToSceneButton>("KWB.Linker.GoToSceneButton")
        .Base<GoToSceneButton>();
    // Despite its name it is not registered as derived from GoToSceneButton, so it has to list its
    // own `target`.
    TypeRegistry::Component<GoToSceneButtonExtended>("GoToSceneButtonExtended")
        .Base<engine::Behaviour>()
        .Field("target", &GoToSceneButtonExtended::target);
    // "Action" also occurs under BossCardController, PanelWinController and GoSityButton; the type
    // it is registered under tells these methods apart.
    TypeRegistry::Component<SwitchBackToScene>("SwitchBackToScene")
        .Base<engine::Behaviour>()
        .Field("sceneName", &SwitchBackToScene::sceneName)
        .Field("target_scene", &SwitchBackToScene::target_scene)
        .Method("Action", &SwitchBackToScene::Action);
}

// Registers the shared game data and the object pool. Plain structs go in as records, which have
// no base and no methods; components name a base. The records come before the component that
// follows them.
void RegisterDataTypes() {
    using engine::TypeRegistry;
    // A nested type is registered with a dot in place of the C++ scope operator: GD::Hero becomes
    // "GD.Hero", just as PoolManager::PoolPart becomes "PoolManager.PoolPart".
    TypeRegistry::Record<GD::Hero>("GD.Hero")
        .Field("type", &GD::Hero::type)
        .Field("Object", &GD::Hero::Object);
    // Has the same two field names as GD.Hero but is a separate type, so a field added to one does
    // not appear in the other.
    TypeRegistry::Record<GD::Family>("GD.Family")
        .Field("type", &GD::Family::type)
        .Field("Object", &GD::Family::Object);
    // The fields alone are entered; no method of GD can be reached by name through this entry.
    TypeRegistry::Component<GD>("GD")
        .Base<engine::Behaviour>()
        .Field("Spark1", &GD::Spark1)
        .Field("Spark2", &GD::Spark2)
        .Field("Spark1transform", &GD::Spark1transform)
        .Field("Spark2transform", &GD::Spark2transform)
        .Field("AllPersonages", &GD::AllPersonages)
        .Field("AllHeroes", &GD::AllHeroes)
        .Field("AllUIHeroes", &GD::AllUIHeroes);

    using Part = PoolManager::PoolPart;
    // The alias `Part` shortens the code and does not affect the registered name, which keeps the
    // outer type.
    TypeRegistry::Record<Part>("PoolManager.PoolPart")
        .Field("name", &Part::name)
        .Field("prefab", &Part::prefab)
        .Field("count", &Part::count);
    // Registered by name alone, as are StarsMove, AllHeroStuffChoise and RewardedShowController. A
    // public field added to one of them stays unknown to the registry until it gets a Field entry
    // here.
    TypeRegistry::Component<PoolObject>("PoolObject").Base<engine::Behaviour>();
    TypeRegistry::Component<PoolSetup>("PoolSetup")
        .Base<engine::Behaviour>()
        .Field("pools", &PoolSetup::pools);
}

// Registers the components of the intro scene: its controller, the stars, the boss cards and the
// scrolling panels. The one-letter aliases are local shorthands for the long class names and never
// reach the registry.
void RegisterHubTypes() {
    using engine::TypeRegistry;
    using I = IntroController;
    // The strings repeat the members' spelling exactly, as in "MessageCompleate" and
    // "LoadNextSceene". Correcting the spelling in one place only would separate the name from
    // those who use it.
    TypeRegistry::Component<I>("IntroController")
        .Base<engine::Behaviour>()
        .Field("stars", &I::stars)
        .Field("light", &I::light)
        .Field("AllCostumesStuff", &I::AllCostumesStuff)
        .Field("BossesScrollPanel", &I::BossesScrollPanel)
        .Field("BossesScrollPanelFade", &I::BossesScrollPanelFade)
        .Field("Stars_control", &I::Stars_control)
        .Field("GorvaMenuPersonage", &I::GorvaMenuPersonage)
        .Field("AllHeroVSBoss", &I::AllHeroVSBoss)
        .Field("Costumes", &I::Costumes)
        .Field("CostumesTr", &I::CostumesTr)
        .Field("Background", &I::Background)
        .Field("Heroes", &I::Heroes)
        .Field("MeteorMess", &I::MeteorMess)
        .Field("WaterMess", &I::WaterMess)
        .Field("SpiderMess", &I::SpiderMess)
        .Field("TornadoMess", &I::TornadoMess)
        .Field("CloudMess", &I::CloudMess)
        .Field("SlimeMess", &I::SlimeMess)
        .Field("FlowerMess", &I::FlowerMess)
        .Field("Shine", &I::Shine)
        .Method("StartGameMessage", &I::StartGameMessage)
        .Method("GameMessage", &I::GameMessage)
        .Method("CollidersOn", &I::CollidersOn)
        .Method("StartGame", &I::StartGame)
        .Method("AllHeroOpenedPhrase", &I::AllHeroOpenedPhrase)
        .Method("LurraStartChoiseCostume", &I::LurraStartChoiseCostume)
        .Method("MessageCompleate", &I::MessageCompleate)
        .Method("LoadNextSceene", &I::LoadNextSceene)
        .Method("ChoseAllFight", &I::ChoseAllFight)
        .Method("StarsBlock", &I::StarsBlock)
        .Method("SetAllCostumesStuffVisualization", &I::SetAllCostumesStuffVisualization)
        .Method("ActivateStuffAnimation", &I::ActivateStuffAnimation)
        .Method("EnabledStuff", &I::EnabledStuff)
        .Method("MuteSceneVoices", &I::MuteSceneVoices)
        .Method("OnBossesPanelShow", &I::OnBossesPanelShow)
        .Method("ReleaseTweens", &I::ReleaseTweens)
        .Method("PauseAllTweens", &I::PauseAllTweens)
        .Method("PlayAllTweens", &I::PlayAllTweens);
    // Methods only: this component has no field that could be set through the registry.
    TypeRegistry::Component<GorvaMenu>("GorvaMenu")
        .Base<engine::Behaviour>()
        .Method("StartMessageAct", &GorvaMenu::StartMessageAct)
        .Method("EndMessageAct", &GorvaMenu::EndMessageAct)
        .Method("EndMessageActAll", &GorvaMenu::EndMessageActAll)
        .Method("EvenMessageShown", &GorvaMenu::EvenMessageShown);
    TypeRegistry::Component<CostumeScr>("CostumeScr")
        .Base<engine::Behaviour>()
        .Field("HeroType", &CostumeScr::HeroType);

    // "CheckCountFilledStars" here and "CheckCountFilledstars" on C_Game_Controller differ in one
    // capital letter and belong to different classes; take care not to swap them when using the
    // names.
    TypeRegistry::Component<StarsController>("StarsController")
        .Base<engine::Behaviour>()
        .Field("movedStars", &StarsController::movedStars)
        .Field("staticStars", &StarsController::staticStars)
        .Field("parentToStar", &StarsController::parentToStar)
        .Method("CheckFilledStars", &StarsController::CheckFilledStars)
        .Method("GetNextFreeStaticStar", &StarsController::GetNextFreeStaticStar)
        .Method("CheckCountFilledStars", &StarsController::CheckCountFilledStars);
    TypeRegistry::Component<StarsMove>("StarsMove").Base<engine::Behaviour>();
    // `ExistStar` is its single entry, while StarsMove above has none, so the registry can set
    // nothing on that one.
    TypeRegistry::Component<StarsTaker>("StarsTaker")
        .Base<engine::Behaviour>()
        .Field("ExistStar", &StarsTaker::ExistStar);
    TypeRegistry::Component<ScooreTouch>("ScooreTouch")
        .Base<engine::Behaviour>()
        .Field("ScoreAnim", &ScooreTouch::ScoreAnim)
        .Field("LayerMask", &ScooreTouch::LayerMask)
        .Method("ScoreAnimation", &ScooreTouch::ScoreAnimation);

    // Shares the names "Action" and "SetImage" with PanelWinController, but the two have no common
    // base below Behaviour, so each registers its own.
    TypeRegistry::Component<BossCardController>("BossCardController")
        .Base<engine::Behaviour>()
        .Field("target", &BossCardController::target)
        .Field("rewarded", &BossCardController::rewarded)
        .Field("playButton", &BossCardController::playButton)
        .Field("buttonPlaySprites", &BossCardController::buttonPlaySprites)
        .Method("Action", &BossCardController::Action)
        .Method("SetImage", &BossCardController::SetImage);
    using B = BossesChoseController;
    // "RotateCard" and "Rotate" are two separate methods, each with its own entry.
    TypeRegistry::Component<B>("BossesChoseController")
        .Base<engine::Behaviour>()
        .Field("bossHolder", &B::bossHolder)
        .Field("bosses", &B::bosses)
        .Field("buttons", &B::buttons)
        .Field("posses", &B::posses)
        .Method("SetBossesInPos", &B::SetBossesInPos)
        .Method("RotateCard", &B::RotateCard)
        .Method("ActivateButtons", &B::ActivateButtons)
        .Method("SetInPosses", &B::SetInPosses)
        .Method("Rotate", &B::Rotate);
    // Unlike the two scrolling components below, this one offers fields and no methods.
    TypeRegistry::Component<BossesScrollPanelController>("BossesScrollPanelController")
        .Base<engine::Behaviour>()
        .Field("anim_duration", &BossesScrollPanelController::anim_duration)
        .Field("fade", &BossesScrollPanelController::fade)
        .Field("pannel", &BossesScrollPanelController::pannel)
        .Field("easing", &BossesScrollPanelController::easing);
    using S = ScrollingPanel;
    // Not related to NewScrollController by a base, although both register `panel`,
    // ToLeftScrollTap, ToRightScrollTap, LerpToPos and OnStartPos. A new entry for one does not
    // reach the other.
    TypeRegistry::Component<S>("ScrollingPanel")
        .Base<engine::Behaviour>()
        .Field("panel", &S::panel)
        .Field("center", &S::center)
        .Field("items", &S::items)
        .Field("btnRight", &S::btnRight)
        .Field("btnLeft", &S::btnLeft)
        .Method("StartDrag", &S::StartDrag)
        .Method("OnDrag", &S::OnDrag)
        .Method("EndDrag", &S::EndDrag)
        .Method("ToLeftScrollTap", &S::ToLeftScrollTap)
        .Method("ToRightScrollTap", &S::ToRightScrollTap)
        .Method("LerpToObj", &S::LerpToObj)
        .Method("LerpToPos", &S::LerpToPos)
        .Method("SetToObj", &S::SetToObj)
        .Method("OnStartPos", &S::OnStartPos);
    using N = NewScrollController;
    // Its buttons are called `leftButton` and `rightButton`, against `btnLeft` and `btnRight` in
    // ScrollingPanel, so names cannot be carried over from one to the other. Each Tap method has
    // an Up method beside it, which ScrollingPanel does not have.
    TypeRegistry::Component<N>("NewScrollController")
        .Base<engine::Behaviour>()
        .Field("panel", &N::panel)
        .Field("scrollRect", &N::scrollRect)
        .Field("leftButton", &N::leftButton)
        .Field("rightButton", &N::rightButton)
        .Field("deltaXOffset", &N::deltaXOffset)
        .Method("ToLeftScrollTap", &N::ToLeftScrollTap)
        .Method("ToLeftScrollUp", &N::ToLeftScrollUp)
        .Method("ToRightScrollTap", &N::ToRightScrollTap)
        .Method("ToRightScrollUp", &N::ToRightScrollUp)
        .Method("OnStartScroll", &N::OnStartScroll)
        .Method("LerpToPos", &N::LerpToPos)
        .Method("OnStartPos", &N::OnStartPos);
    TypeRegistry::Component<AllHeroStuffChoise>("AllHeroStuffChoise").Base<engine::Behaviour>();
}

// Registers the result panel with its controllers, the win and fail panels and a scene button.
void RegisterMenuTypes() {
    using engine::TypeRegistry;
    // The cast fixes which ShowPanel is meant, the one taking an int. The address of an overloaded
    // method has no single type, so Method could not deduce it without the cast.
    TypeRegistry::Component<ResultPanelUI>("ResultPanelUI")
        .Base<engine::Behaviour>()
        .Field("fadeObj", &ResultPanelUI::fadeObj)
        .Field("starsContainer", &ResultPanelUI::starsContainer)
        .Field("uiToHide", &ResultPanelUI::uiToHide)
        .Field("fireworks", &ResultPanelUI::fireworks)
        .Method("ShowPanel", static_cast<void (ResultPanelUI::*)(int)>(&ResultPanelUI::ShowPanel))
        .Method("HideUiOnEnd", &ResultPanelUI::HideUiOnEnd)
        .Method("LoadScene", &ResultPanelUI::LoadScene);
    // Has its own entry beside ResultPanelUI, with neither registered as the base of the other.
    TypeRegistry::Component<ResultPanelController>("ResultPanelController")
        .Base<engine::Behaviour>()
        .Field("resultPanel", &ResultPanelController::resultPanel)
        .Method("CallResultPanel", &ResultPanelController::CallResultPanel)
        .Method("GoToNextScene", &ResultPanelController::GoToNextScene)
        .Method("GoToNextSceneSpace", &ResultPanelController::GoToNextSceneSpace)
        .Method("GoToBoss", &ResultPanelController::GoToBoss);
    TypeRegistry::Component<RewardedShowController>("RewardedShowController").Base<engine::Behaviour>();
    TypeRegistry::Component<PanelWinController>("PanelWinController")
        .Base<engine::Behaviour>()
        .Field("restartButton", &PanelWinController::restartButton)
        .Field("buttonRestartSprites", &PanelWinController::buttonRestartSprites)
        .Method("Action", &PanelWinController::Action)
        .Method("SetImage", &PanelWinController::SetImage);
    // Names PanelWinController as its base and so lists just what it adds; the restart button, its
    // sprites, "Action" and "SetImage" are entered once, with the base above. Keep the base
    // registered first.
    TypeRegistry::Component<PanelFailController>("PanelFailController")
        .Base<PanelWinController>()
        .Field("skipBtn", &PanelFailController::skipBtn)
        .Method("ShowSkip", &PanelFailController::ShowSkip)
        .Method("StartSkip", &PanelFailController::StartSkip);
    TypeRegistry::Component<GoSityButton>("GoSityButton")
        .Base<engine::Behaviour>()
        .Method("Action", &GoSityButton::Action);
}

} // namespace

// Safe to call repeatedly within one engine start: later calls return before anything is
// registered.
void RegisterGameTypes() {
    // The address of `once` is the key, not its value. It must be static, because a local on the
    // stack would not have one fixed address of its own across calls.
    static const char once = 0;
    // Without this guard a second call would enter the types again and add the startup hook twice.
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    // The framework goes first, since game types below name framework classes such as
    // KWB::PointerClickBase as their base.
    KWB::RegisterTypes();
    using engine::TypeRegistry;
    RegisterFlowTypes();
    RegisterDataTypes();
    RegisterHubTypes();
    RegisterMenuTypes();
    // Registered directly here rather than in one of the groups; the remaining demo types follow
    // through RegisterDemoTypes.
    TypeRegistry::Component<Test>("Test")
        .Base<engine::Behaviour>()
        .Field("array", &Test::array)
        .Field("array2", &Test::array2)
        .Field("array3", &Test::array3)
        .Method("Check", &Test::Check);
    // These modules keep their own lists, so a new dress, toolkit, menu control or offer type
    // belongs in its module's function and needs no change here.
    RegisterDemoTypes();
    RegisterToolkitTypes();
    RegisterMenuControlTypes();
    RegisterOfferTypes();
    RegisterDressTypes();
    // StaticAwake is passed as a function and not called here; it waits for the phase after the
    // first scene. The string is the name the hook is added under.
    KWB::StartupHooks::Add(KWB::StartupHooks::Phase::AfterFirstScene, "SmallBannerLifecycle::StaticAwake",
                           KWB::ADS::SmallBannerLifecycle::StaticAwake);
}
