#include "game/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/data/GD.h"
#include "game/data/PoolManager.h"
#include "game/demo/Test.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/RegisterOfferTypes.h"
#include "game/flow/SwitchBackToScene.h"
#include "game/menus/RegisterMenuControlTypes.h"
#include "game/toolkit/RegisterToolkitTypes.h"

namespace {

/// The game state wakes and starts before the other components of its scene.
constexpr int kGameStateOrder = -1000;

void RegisterFlowTypes() {
    using engine::TypeRegistry;
    using C = C_Game_Controller;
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
    TypeRegistry::Component<GoToSceneButton>("GoToSceneButton")
        .Base<KWB::PointerClickBase>()
        .Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode)
        .Field("target", &GoToSceneButton::target);
    TypeRegistry::Component<KWB::Linker::GoToSceneButton>("KWB.Linker.GoToSceneButton")
        .Base<GoToSceneButton>();
    TypeRegistry::Component<GoToSceneButtonExtended>("GoToSceneButtonExtended")
        .Base<engine::Behaviour>()
        .Field("target", &GoToSceneButtonExtended::target);
    TypeRegistry::Component<SwitchBackToScene>("SwitchBackToScene")
        .Base<engine::Behaviour>()
        .Field("sceneName", &SwitchBackToScene::sceneName)
        .Field("target_scene", &SwitchBackToScene::target_scene)
        .Method("Action", &SwitchBackToScene::Action);
}

void RegisterDataTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Record<GD::Hero>("GD.Hero")
        .Field("type", &GD::Hero::type)
        .Field("Object", &GD::Hero::Object);
    TypeRegistry::Record<GD::Family>("GD.Family")
        .Field("type", &GD::Family::type)
        .Field("Object", &GD::Family::Object);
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
    TypeRegistry::Record<Part>("PoolManager.PoolPart")
        .Field("name", &Part::name)
        .Field("prefab", &Part::prefab)
        .Field("count", &Part::count);
    TypeRegistry::Component<PoolObject>("PoolObject").Base<engine::Behaviour>();
    TypeRegistry::Component<PoolSetup>("PoolSetup")
        .Base<engine::Behaviour>()
        .Field("pools", &PoolSetup::pools);
}

} // namespace

void RegisterGameTypes() {
    using engine::TypeRegistry;
    RegisterFlowTypes();
    RegisterDataTypes();
    TypeRegistry::Component<Test>("Test")
        .Base<engine::Behaviour>()
        .Field("array", &Test::array)
        .Field("array2", &Test::array2)
        .Field("array3", &Test::array3)
        .Method("Check", &Test::Check);
    RegisterToolkitTypes();
    RegisterMenuControlTypes();
    RegisterOfferTypes();
}
