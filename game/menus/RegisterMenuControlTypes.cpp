/*
 * Fills the engine's type registry with the menu components, in one pass and with no state of its
 * own. Each entry ties a name to a C++ type, states its base, and then chains the fields and
 * methods that can be reached by name. Members that a base already lists are not repeated in the
 * entries derived from it. Private state and values worked out at run time are mostly left out, so
 * an entry is narrower than its class.
 */
#include "game/menus/RegisterMenuControlTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/data/SaveManager.h"
#include "game/menus/AudioManagerLight.h"
#include "game/menus/ButtonGoToGame.h"
#include "game/menus/C_CamTransformTo3x4.h"
#include "game/menus/C_GoMylt.h"
#include "game/menus/C_ParticleSimulationSpeedCorrector.h"
#include "game/menus/C_PositionController.h"
#include "game/menus/EmptyAudioComponents.h"
#include "game/menus/FadeScreenController.h"
#include "game/menus/GoToGameScript.h"
#include "game/menus/HintButton.h"
#include "game/menus/Loading.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuMainCamera.h"
#include "game/menus/MenuTimeFix.h"
#include "game/menus/MessageReciver.h"
#include "game/menus/MySettingPanel.h"
#include "game/menus/PauseManager.h"
#include "game/menus/PauseSlider.h"
#include "game/menus/RestartButton.h"
#include "game/menus/SettingButton.h"
#include "game/menus/SettingsSlider.h"
#include "game/menus/SlidingPannel.h"

// The name strings and the member pointers are independent: renaming a C++ member forces a change
// to the pointer, but the compiler says nothing about the string. Changing a string changes the
// registered name, even when the code still builds.
void RegisterMenuControlTypes() {
    using engine::TypeRegistry;
    using M = MainMenuController;
    // The alias only shortens the member pointers; the registered name remains the full class
    // name. The same holds for the other aliases below.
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
    // This BackMusic is a separate member from the one in MainMenuController, so the same field
    // name is registered under two types without a clash in C++.
    TypeRegistry::Component<MenuController>("MenuController")
        .Base<engine::Behaviour>()
        .Field("BackMusic", &MenuController::BackMusic);
    // An entry with only a base gives the type a name and a parent, with no field or method to
    // reach through it.
    TypeRegistry::Component<MenuMainCamera>("MenuMainCamera").Base<engine::Behaviour>();
    TypeRegistry::Component<MenuTimeFix>("MenuTimeFix")
        .Base<engine::Behaviour>()
        .Method("FixTime", &MenuTimeFix::FixTime);
    TypeRegistry::Component<ButtonGoToGame>("ButtonGoToGame")
        .Base<engine::Behaviour>()
        .Field("BundleID", &ButtonGoToGame::BundleID)
        .Method("ContinueButton", &ButtonGoToGame::ContinueButton);
    using P = MySettingPanel;
    // The double n in pannel and pannel_shown is part of the registered names, so respelling them
    // here would make them different names.
    TypeRegistry::Component<P>("MySettingPanel")
        .Base<engine::Behaviour>()
        .Field("pannel_shown", &P::pannel_shown)
        .Field("anim_duration", &P::anim_duration)
        .Field("easing", &P::easing)
        .Field("pannel", &P::pannel)
        .Field("blocker", &P::blocker)
        .Method("OpenSettingsPannel", &P::OpenSettingsPannel)
        .Method("OnBlockerClick", &P::OnBlockerClick);
    // ShowSettings flips onScreen before applying it, so the value held before a press decides the
    // direction: false shows the fade and the panel, true hides them.
    TypeRegistry::Component<SettingButton>("SettingButton")
        .Base<engine::Behaviour>()
        .Field("Fade", &SettingButton::Fade)
        .Field("Panel", &SettingButton::Panel)
        .Field("onScreen", &SettingButton::onScreen)
        .Method("ShowSettings", &SettingButton::ShowSettings);
    // isGamePaused is listed here, while isPauseInProgress stays reachable from C++ only.
    TypeRegistry::Component<PauseManager>("PauseManager")
        .Base<engine::Behaviour>()
        .Field("isGamePaused", &PauseManager::isGamePaused)
        .Method("Pause", &PauseManager::Pause);
    using S = PauseSlider;
    // isMoving and the two tweens are not listed because ShowMenu sets them during play. A value
    // given to sliderShown beforehand does not last, since Start sets it to false. EscPressed is
    // absent too: the key listener gets it as a C++ handler, not by name.
    TypeRegistry::Component<S>("PauseSlider")
        .Base<engine::Behaviour>()
        .Field("Fade", &S::Fade)
        .Field("FadeColl", &S::FadeColl)
        .Field("Slider", &S::Slider)
        .Field("sliderShown", &S::sliderShown)
        .Field("sliderDeuration", &S::sliderDeuration)
        .Field("sliderOffset", &S::sliderOffset)
        .Method("ShowMenu", &S::ShowMenu);
    // SlideEnd is pure virtual, so no object can be exactly a SlidingMenu. The entry carries the
    // fields and the ShowMenu method shared by the three types below that name it as their base.
    TypeRegistry::Component<SlidingMenu>("SlidingMenu")
        .Base<engine::Behaviour>()
        .Field("sliderShown", &SlidingMenu::sliderShown)
        .Field("Slider", &SlidingMenu::Slider)
        .Field("Rotator", &SlidingMenu::Rotator)
        .Field("sliderDeuration", &SlidingMenu::sliderDeuration)
        .Method("ShowMenu", &SlidingMenu::ShowMenu);
    // Only the member this class adds is listed; Slider, Rotator and ShowMenu belong to the
    // SlidingMenu entry.
    TypeRegistry::Component<SettingsSlider>("SettingsSlider")
        .Base<SlidingMenu>()
        .Field("sliderOffset", &SettingsSlider::sliderOffset);
    TypeRegistry::Component<GoToGameScript>("GoToGameScript")
        .Base<SlidingMenu>()
        .Field("sliderOffset", &GoToGameScript::sliderOffset);
    // Init is virtual, so a call through this member pointer still runs the override of a derived
    // class. The children list is not registered because Start rebuilds it from the scroller's
    // content.
    TypeRegistry::Component<SlidingPannel>("SlidingPannel")
        .Base<SlidingMenu>()
        .Field("scroller", &SlidingPannel::scroller)
        .Field("slide_direction", &SlidingPannel::slide_direction)
        .Method("Init", &SlidingPannel::Init);
    TypeRegistry::Component<FadeScreenController>("FadeScreenController")
        .Base<engine::Behaviour>()
        .Field("logo", &FadeScreenController::logo)
        .Field("logoVariants", &FadeScreenController::logoVariants)
        .Field("index", &FadeScreenController::index)
        .Method("ChangeLogo", &FadeScreenController::ChangeLogo);
    using A = AudioManagerLight;
    TypeRegistry::Component<A>("AudioManagerLight")
        .Base<engine::Behaviour>()
        .Field("startPhrases", &A::startPhrases)
        .Field("winPhrases", &A::winPhrases)
        .Field("losePhrase", &A::losePhrase)
        .Field("randomPhrases", &A::randomPhrases)
        .Field("isAbleToPlay", &A::isAbleToPlay)
        .Method("Win", &A::Win)
        .Method("Lose", &A::Lose)
        .Method("NewStagePhrase", &A::NewStagePhrase)
        .Method("PlayHappyPhrase", &A::PlayHappyPhrase)
        .Method("StopSound", &A::StopSound);
    // PLay keeps the exact capitals of the method; as a string, Play would be another name.
    TypeRegistry::Component<HintButton>("HintButton")
        .Base<engine::Behaviour>()
        .Method("PLay", &HintButton::PLay);
    TypeRegistry::Component<C_CamTransformTo3x4>("C_CamTransformTo3x4")
        .Base<engine::Behaviour>()
        .Field("aspectRatio", &C_CamTransformTo3x4::aspectRatio);
    TypeRegistry::Component<C_GoMylt>("C_GoMylt")
        .Base<engine::Behaviour>()
        .Method("Action", &C_GoMylt::Action);
    TypeRegistry::Component<C_PositionController>("C_PositionController").Base<engine::Behaviour>();
    using PS = C_ParticleSimulationSpeedCorrector;
    TypeRegistry::Component<PS>("C_ParticleSimulationSpeedCorrector")
        .Base<engine::Behaviour>()
        .Field("ps", &PS::ps)
        .Field("hSliderValue", &PS::hSliderValue);
    TypeRegistry::Component<MessageReciver>("MessageReciver")
        .Base<engine::Behaviour>()
        .Field("Back", &MessageReciver::Back)
        .Field("Message", &MessageReciver::Message)
        .Field("Cloud", &MessageReciver::Cloud)
        .Method("ReciveMessage", &MessageReciver::ReciveMessage)
        .Method("CloudAppear", &MessageReciver::CloudAppear);
    TypeRegistry::Component<Loading>("Loading")
        .Base<engine::Behaviour>()
        .Field("Gr", &Loading::Gr)
        .Field("Panel", &Loading::Panel)
        .Field("LoadingTxt", &Loading::LoadingTxt)
        .Method("ShowLoading", &Loading::ShowLoading);
    // The base here is the framework's click handler rather than Behaviour. OnButtonClick
    // overrides a virtual of that handler, so it can be called through the base without an entry
    // of its own.
    TypeRegistry::Component<RestartButton>("RestartButton").Base<KWB::ButtonClickHandler>();
    TypeRegistry::Component<AudioManager>("AudioManager").Base<engine::Behaviour>();
    TypeRegistry::Component<AudioManger8>("AudioManger8").Base<engine::Behaviour>();
    // This component comes from the game's data folder, not the menus; SaveInfo is its one member
    // reachable by name.
    TypeRegistry::Component<SaveManager>("SaveManager")
        .Base<engine::Behaviour>()
        .Method("SaveInfo", &SaveManager::SaveInfo);
}
