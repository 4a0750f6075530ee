/*
 * Describes the final fight's components to the TypeRegistry under string names, with their base,
 * fields and methods. RegisterFinalFightTypes runs four helpers, for the controller, the big
 * monster, the small monsters with their weapons, and the cards with the hand and the camera. A
 * string here is separate from the C++ identifier, so renaming a member leaves the registered name
 * as it was.
 */
#include "fights/final_fight/RegisterFinalFightTypes.h"

#include "engine/core/TypeRegistry.h"
#include "fights/final_fight/AAllFightBossController.h"
#include "fights/final_fight/AllFightBossKinds.h"
#include "fights/final_fight/AllFightController.h"
#include "fights/final_fight/AllFightWeapons.h"
#include "fights/final_fight/C_CamMove.h"
#include "fights/final_fight/C_MainBoss.h"
#include "fights/final_fight/ColourController.h"
#include "fights/final_fight/DragablePersAllFight.h"
#include "fights/final_fight/DropPesonResiverAllFight.h"
#include "fights/final_fight/Hand.h"

namespace {

using engine::TypeRegistry;

void registerController() {
    using F = AllFightController;
    // The name Hand is bound to the member Hand_, while hand in lower case is a different field;
    // the two must not be mixed up.
    TypeRegistry::Component<F>("AllFightController")
        .Base<engine::Behaviour>()
        .Field("UI", &F::UI)
        .Field("fireworks", &F::fireworks)
        .Field("BOSS", &F::BOSS)
        .Field("Health", &F::Health)
        .Field("poses", &F::poses)
        .Field("heroPoses", &F::heroPoses)
        .Field("Hand", &F::Hand_)
        .Field("heroes", &F::heroes)
        .Field("canMoveBoss", &F::canMoveBoss)
        .Field("boss", &F::boss)
        .Field("bosses", &F::bosses)
        .Field("colours", &F::colours)
        .Field("RandPosMem", &F::RandPosMem)
        .Field("RandBosMem", &F::RandBosMem)
        .Field("randPos", &F::randPos)
        .Field("randBos", &F::randBos)
        .Field("hand", &F::hand)
        .Field("tagBoss", &F::tagBoss)
        .Field("BossHealth", &F::BossHealth)
        .Field("HeroHealth", &F::HeroHealth)
        .Field("countCilledBosses", &F::countCilledBosses)
        .Field("trainFinished", &F::trainFinished)
        .Field("tagHero", &F::tagHero)
        .Method("MoveCameraInStart", &F::MoveCameraInStart)
        .Method("SetMainBossGame", &F::SetMainBossGame)
        .Method("HideHeroes", &F::HideHeroes)
        .Method("StartHand", &F::StartHand)
        .Method("GoWinScene", &F::GoWinScene)
        .Method("GoFallScene", &F::GoFallScene)
        .Method("RemovePos", &F::RemovePos)
        .Method("DelayedLoadIntro", &F::DelayedLoadIntro)
        .Method("CancelAllInvoke", &F::CancelAllInvoke);
}

void registerBoss() {
    using B = C_MainBoss;
    // The four methods are those the class declares as animation events. MoveTo, SetAnim, BossWin
    // and HeroWin are left out, so they have no registered name.
    TypeRegistry::Component<B>("C_MainBoss")
        .Base<engine::Behaviour>()
        .Field("pointDestination", &B::pointDestination)
        .Field("transf", &B::transf)
        .Field("Ypos", &B::Ypos)
        .Field("Xpos", &B::Xpos)
        .Field("anim", &B::anim)
        .Field("go", &B::go)
        .Method("CreateMonster", &B::CreateMonster)
        .Method("CameraShake", &B::CameraShake)
        .Method("Step", &B::Step)
        .Method("StopLaught", &B::StopLaught);
}

// Registers a small monster that adds no fields or methods of its own to AllFightBossKind.
template <class K> void registerKind(const char* name) {
    // The word template is required because the type returned by Component<K> depends on K;
    // without it the compiler would read the < after Base as a comparison.
    TypeRegistry::Component<K>(name).template Base<AllFightBossKind>();
}

// Goes down the inheritance chain: AAllFightBossController first, then AllFightBossKind on top of
// it, then the five kinds on top of that. Health and the other shared fields are therefore listed
// only once.
void registerSmallMonsters() {
    using A = AAllFightBossController;
    TypeRegistry::Component<A>("AAllFightBossController")
        .Base<engine::Behaviour>()
        .Field("Health", &A::Health)
        .Field("index", &A::index)
        .Field("maxHealth", &A::maxHealth)
        .Field("minHealth", &A::minHealth)
        .Field("splashHit", &A::splashHit);
    using K = AllFightBossKind;
    // Names A as its base and lists only what this level adds, such as anim and splash.
    TypeRegistry::Component<K>("AllFightBossKind")
        .Base<A>()
        .Field("anim", &K::anim)
        .Field("transf", &K::transf)
        .Field("splash", &K::splash)
        .Method("LateDestroySplash", &K::LateDestroySplash);
    // A further kind needs one more line like these, with the string equal to the class name as in
    // the other four.
    registerKind<LavaController>("LavaController");
    registerKind<FlowerController>("FlowerController");
    registerKind<SlimeController>("SlimeController");
    registerKind<WaterControllerAllFight>("WaterControllerAllFight");
    registerKind<CloudController>("CloudController");

    TypeRegistry::Component<ParticleWeapoonAllFight>("ParticleWeapoonAllFight")
        .Base<engine::Behaviour>()
        .Field("Particles", &ParticleWeapoonAllFight::Particles)
        .Method("Activate", &ParticleWeapoonAllFight::Activate);
    TypeRegistry::Component<AllParticleScrypt>("AllParticleScrypt")
        .Base<engine::Behaviour>()
        .Field("splashPos", &AllParticleScrypt::splashPos);
    // Destroy is the bullet's own member function, registered under its plain name.
    TypeRegistry::Component<BulletAllFight>("BulletAllFight")
        .Base<engine::Behaviour>()
        .Field("rb", &BulletAllFight::rb)
        .Method("Destroy", &BulletAllFight::Destroy);
}

void registerCards() {
    using D = DragablePersAllFight;
    // itemBeginDragged is static and shared by the cards, so it is not listed among the fields of
    // a single card.
    TypeRegistry::Component<D>("DragablePersAllFight")
        .Base<engine::Behaviour>()
        .Field("candrug", &D::candrug)
        .Field("colourController", &D::colourController)
        .Method("MoveBack", &D::MoveBack);
    using C = ColourController;
    // StartScale repeats Scale through the string "Scale", so that string and the name registered
    // here have to stay equal. The drag state, such as startParentUp, startPosition and
    // startTimerScale, is not registered.
    TypeRegistry::Component<C>("ColourController")
        .Base<engine::Behaviour>()
        .Field("Lurra", &C::Lurra)
        .Field("Light", &C::Light)
        .Field("isFirstDrag", &C::isFirstDrag)
        .Field("IDpos", &C::IDpos)
        .Field("timerScale", &C::timerScale)
        .Field("lurra", &C::lurra)
        .Method("ReturnToUpPosition", &C::ReturnToUpPosition)
        .Method("StopScale", &C::StopScale)
        .Method("StartScale", &C::StartScale)
        .Method("Scale", &C::Scale)
        .Method("ResetScale", &C::ResetScale)
        .Method("CreateLurra", &C::CreateLurra)
        .Method("DestroyLurra", &C::DestroyLurra)
        .Method("StartRedLight", &C::StartRedLight)
        .Method("StopRedLight", &C::StopRedLight);
    using R = DropPesonResiverAllFight;
    // IDPos is the slot's number and differs in spelling from the card's IDpos, which OnDrop fills
    // from it.
    TypeRegistry::Component<R>("DropPesonResiverAllFight")
        .Base<engine::Behaviour>()
        .Field("positionDestination", &R::positionDestination)
        .Field("childCounter", &R::childCounter)
        .Field("IDPos", &R::IDPos)
        .Field("bossAhead", &R::bossAhead);
    // Only StopMove and Hide are registered, which take no arguments; Show and Move need positions
    // and are left out.
    TypeRegistry::Component<Hand>("Hand")
        .Base<engine::Behaviour>()
        .Field("sprite", &Hand::sprite)
        .Method("StopMove", &Hand::StopMove)
        .Method("Hide", &Hand::Hide);
    // The camera component registers methods only, no fields.
    TypeRegistry::Component<C_CamMove>("C_CamMove")
        .Base<engine::Behaviour>()
        .Method("CamShake", &C_CamMove::CamShake)
        .Method("CamMoveAllFight", &C_CamMove::CamMoveAllFight)
        .Method("CamMoveToRight", &C_CamMove::CamMoveToRight)
        .Method("CamMoveBack", &C_CamMove::CamMoveBack);
}

} // namespace

// The one function visible outside; the helpers sit in the unnamed namespace and cannot be called
// from elsewhere.
void RegisterFinalFightTypes() {
    registerController();
    registerBoss();
    registerSmallMonsters();
    registerCards();
}
