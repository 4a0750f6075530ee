#include "game/menus/RegisterMenuControlTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/data/SaveManager.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuMainCamera.h"
#include "game/menus/MenuTimeFix.h"

void RegisterMenuControlTypes() {
    using engine::TypeRegistry;
    using M = MainMenuController;
    TypeRegistry::Component<M>("MainMenuController")
        .Base<engine::Behaviour>()
        .Field("camera", &M::camera)
        .Field("UIElements", &M::UIElements)
        .Field("allObjectPartTwo", &M::allObjectPartTwo)
        .Field("anim", &M::anim)
        .Field("BackMusic", &M::BackMusic)
        .Method("PlayRain", &M::PlayRain)
        .Method("StopPlayRain", &M::StopPlayRain)
        .Method("SetThunder", &M::SetThunder)
        .Method("SetFlash", &M::SetFlash)
        .Method("SetWhooh", &M::SetWhooh)
        .Method("SetLogoFallSound", &M::SetLogoFallSound)
        .Method("SetTitleSound", &M::SetTitleSound)
        .Method("ShowUIElements", &M::ShowUIElements);
    TypeRegistry::Component<MenuController>("MenuController")
        .Base<engine::Behaviour>()
        .Field("BackMusic", &MenuController::BackMusic);
    TypeRegistry::Component<MenuMainCamera>("MenuMainCamera").Base<engine::Behaviour>();
    TypeRegistry::Component<MenuTimeFix>("MenuTimeFix")
        .Base<engine::Behaviour>()
        .Method("FixTime", &MenuTimeFix::FixTime);
    TypeRegistry::Component<SaveManager>("SaveManager")
        .Base<engine::Behaviour>()
        .Method("SaveInfo", &SaveManager::SaveInfo);
}
