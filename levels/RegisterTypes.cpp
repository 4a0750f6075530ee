#include "levels/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/RegisterTypes.h"
#include "levels/playground/Box3DController.h"
#include "levels/playground/CityGenerator.h"
#include "levels/playground/CloseAnimationEvent.h"
#include "levels/playground/Counterfinal.h"
#include "levels/playground/HazardTypes.h"
#include "levels/playground/JumpButtonController.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/ParticleWeapon.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/ShotInBossPlayground.h"
#include "levels/playground/UIController.h"
#include "levels/scenery/ParalaxBackground.h"
#include "levels/travel/RegisterTravelTypes.h"

namespace {

void RegisterPlaygroundTypes() {
    using engine::TypeRegistry;
    using P = PlaygroundController;
    TypeRegistry::Component<P>("PlaygroundController")
        .Base<engine::Behaviour>()
        .Field("ParalaxBack", &P::ParalaxBack)
        .Field("UIManager", &P::UIManager)
        .Field("timeforlevel", &P::timeforlevel)
        .Field("DefaultSpeed", &P::DefaultSpeed)
        .Field("timercurrent", &P::timercurrent)
        .Field("normalSpeedForRoad", &P::normalSpeedForRoad)
        .Field("CurrentHero", &P::CurrentHero)
        .Field("Timer", &P::Timer)
        .Field("initialized", &P::initialized)
        .Field("stop_timer", &P::stop_timer)
        .Method("StopForRoadMylt", &P::StopForRoadMylt)
        .Method("SpeadSlowForRoadMylt", &P::SpeadSlowForRoadMylt);

    using U = UIController;
    TypeRegistry::Component<U>("UIController")
        .Base<engine::Behaviour>()
        .Field("resultPanel", &U::resultPanel)
        .Field("Winscreen", &U::Winscreen)
        .Field("FallScreen", &U::FallScreen)
        .Field("BtnJump", &U::BtnJump)
        .Field("Ballons", &U::Ballons)
        .Field("Score", &U::Score)
        .Field("Fade", &U::Fade)
        .Field("ScoreTxt", &U::ScoreTxt)
        .Field("ScoreTxtWin", &U::ScoreTxtWin)
        .Field("PlaygroundObjects", &U::PlaygroundObjects)
        .Method("ShowWinScreen", &U::ShowWinScreen)
        .Method("ShowFallScreen", &U::ShowFallScreen)
        .Method("ShowTimeEndScreen", &U::ShowTimeEndScreen)
        .Method("ShowBtnAttack", &U::ShowBtnAttack)
        .Method("ShowPlaygroundGUI", &U::ShowPlaygroundGUI);

    TypeRegistry::Component<JumpButtonController>("JumpButtonController")
        .Base<engine::Behaviour>()
        .Method("Press", &JumpButtonController::Press);

    using H = PersonageHero;
    TypeRegistry::Component<H>("PersonageHero")
        .Base<engine::Behaviour>()
        .Field("startPos", &H::startPos)
        .Field("animatorSkeleton", &H::animatorSkeleton)
        .Field("HeroParticleWeapons", &H::HeroParticleWeapons)
        .Field("CloseShotParticles", &H::CloseShotParticles)
        .Field("LayerMask", &H::LayerMask)
        .Field("Type", &H::Type)
        .Field("State", &H::State)
        .Field("timeHit", &H::timeHit)
        .Field("FarHitDuration", &H::FarHitDuration)
        .Method("Check4ObjectsAhead", &H::Check4ObjectsAhead)
        .Method("SetMoovingState", &H::SetMoovingState)
        .Method("SetIdleState", &H::SetIdleState)
        .Method("DelayCheckObstacle", &H::DelayCheckObstacle)
        .Method("StopShut", &H::StopShut);

    using W = ParticleWeapon;
    TypeRegistry::Component<W>("ParticleWeapon")
        .Base<engine::Behaviour>()
        .Field("Particles", &W::Particles)
        .Field("isSuperhero", &W::isSuperhero)
        .Method("Deactivate", &W::Deactivate);

    using O = Obsticle;
    TypeRegistry::Component<O>("Obsticle")
        .Base<engine::Behaviour>()
        .Field("Type", &O::Type)
        .Field("IsHeroNear", &O::IsHeroNear)
        .Field("CloseHit", &O::CloseHit)
        .Field("isPickedUp", &O::isPickedUp);

    using S = ShotInBossPlayground;
    TypeRegistry::Component<S>("ShotInBossPlayground")
        .Base<engine::Behaviour>()
        .Field("fire", &S::fire)
        .Field("startFirePosition", &S::startFirePosition)
        .Method("LateDisabledFire", &S::LateDisabledFire);

    TypeRegistry::Component<Box3DController>("Box3DController").Base<engine::Behaviour>();
    TypeRegistry::Component<Counterfinal>("Counterfinal")
        .Base<engine::Behaviour>()
        .Field("Rct", &Counterfinal::Rct);
    TypeRegistry::Component<CloseAnimationEvent>("CloseAnimationEvent")
        .Base<engine::Behaviour>()
        .Method("SetIdleState", &CloseAnimationEvent::SetIdleState)
        .Method("SetMoovingState", &CloseAnimationEvent::SetMoovingState);
}

void RegisterGeneratorTypes() {
    using engine::TypeRegistry;
    using G = CityGenerator;
    TypeRegistry::Component<G>("CityGenerator")
        .Base<engine::Behaviour>()
        .Field("box_3D_pos", &G::box_3D_pos)
        .Field("parent", &G::parent)
        .Field("obstacles_3D", &G::obstacles_3D)
        .Field("current3DBox", &G::current3DBox)
        .Field("mooved", &G::mooved)
        .Method("GenerateLet", &G::GenerateLet)
        .Method("StartGenerateLet", &G::StartGenerateLet)
        .Method("ExitLevel", &G::ExitLevel)
        .Method("BreakAllInvoke", &G::BreakAllInvoke)
        .Method("GenerateBox3D", &G::GenerateBox3D)
        .Method("MonsterScream", &G::MonsterScream);
}

void RegisterSceneryTypes() {
    using engine::TypeRegistry;
    using B = ParalaxBackground;
    TypeRegistry::Component<B>("ParalaxBackground")
        .Base<engine::Behaviour>()
        .Field("Movespeed", &B::Movespeed)
        .Field("goBack", &B::goBack)
        .Field("factors", &B::factors)
        .Field("wrapWidth", &B::wrapWidth)
        .Method("Stop", &B::Stop);
}

} // namespace

void RegisterLevelTypes() {
    static const char once = 0;
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    RegisterGameTypes();
    RegisterPlaygroundTypes();
    RegisterGeneratorTypes();
    RegisterSceneryTypes();
    RegisterHazardTypes();
    RegisterTravelTypes();
}
