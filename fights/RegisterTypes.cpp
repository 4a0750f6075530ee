/*
 * Tells the type registry about the fights' components: for each one a string name, its base type,
 * and the fields and methods that can be reached by name. Control enters at RegisterFightTypes,
 * which lets one call through per engine start, registers the level types, then runs the local
 * helpers and the monster, final-fight and training registrars in a fixed order. Within the
 * helpers a base is registered before the types that name it in Base. The strings are the outward
 * names and the member pointers bind them to the code, so the two may differ.
 */
#include "fights/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "fights/boss_fight/ABossFight.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/C_Blue_Core_fight.h"
#include "fights/boss_fight/C_Fire_Ball_fight.h"
#include "fights/boss_fight/CostumeHeroes.h"
#include "fights/boss_fight/EffectLifetime.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/GoFightButton.h"
#include "fights/boss_fight/LavaMonster_fight_controller.h"
#include "fights/boss_fight/MonsterFightFamily.h"
#include "fights/boss_fight/RegisterMonsterFightTypes.h"
#include "fights/boss_fight/ShotKinds.h"
#include "fights/boss_fight/SuperAttack2Button.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "fights/celebration/BalloonCenter.h"
#include "fights/celebration/BalloonController.h"
#include "fights/celebration/ScoreEfect.h"
#include "fights/celebration/ScoreEfectEX.h"
#include "fights/final_fight/RegisterFinalFightTypes.h"
#include "fights/training/RegisterTrainingTypes.h"
#include "levels/RegisterTypes.h"

// An explicit instantiation definition emits the template's members for that button type in this
// translation unit. The language allows one such definition per argument in the whole program, so
// repeating either line in another source file would break that rule.
template class SuperButton<SuperAttackButton>;
template class SuperButton<SuperAttack2Button>;

namespace {

// The aliases F, B, S and the like in these helpers are local to each function and only shorten
// the member pointers. The same letter stands for different classes from one helper to the next,
// so check the using line before copying an entry.
void RegisterFightControllerTypes() {
    using engine::TypeRegistry;
    using F = Fight_Controller;
    // The registered name is the string, not the member's name: "Heroes" binds to the member
    // Heroes_. Renaming a C++ member means changing only the pointer, while changing a string
    // changes the name that the registry holds.
    TypeRegistry::Component<F>("Fight_Controller")
        .Base<engine::Behaviour>()
        .Field("Camera1", &F::Camera1)
        .Field("Camera2", &F::Camera2)
        .Field("UIManager", &F::UIManager)
        .Field("Health", &F::Health)
        .Field("SuperAtackBtn", &F::SuperAtackBtn)
        .Field("SuperAtackBtn2", &F::SuperAtackBtn2)
        .Field("Boss", &F::Boss)
        .Field("Heroes", &F::Heroes_)
        .Field("HeroesImages", &F::HeroesImages)
        .Field("weather", &F::weather)
        .Field("Hero", &F::Hero)
        .Field("maxHealth", &F::maxHealth)
        .Field("minHealth", &F::minHealth)
        .Field("startValue", &F::startValue)
        .Field("superHuk1Timer", &F::superHuk1Timer)
        .Field("superHuk2Timer", &F::superHuk2Timer)
        .Field("timeToSuperHuk1", &F::timeToSuperHuk1)
        .Field("timeToSuperHuk2", &F::timeToSuperHuk2)
        .Field("timer", &F::timer)
        .Field("timerCompareValue", &F::timerCompareValue)
        .Field("level_finished", &F::level_finished)
        .Method("ReloadSuperAttackIndicator", &F::ReloadSuperAttackIndicator)
        .Method("ReloadSuperAttack2Indicator", &F::ReloadSuperAttack2Indicator)
        .Method("ReloadSuperHuk1", &F::ReloadSuperHuk1)
        .Method("ReloadSuperHuk2", &F::ReloadSuperHuk2)
        .Method("CheckCriticalSituation", &F::CheckCriticalSituation)
        .Method("PauseAllTweens", &F::PauseAllTweens)
        .Method("DelayedLoadIntro", &F::DelayedLoadIntro);
}

// Covers the boss base class, the fight bullets, the two core and ball shots, and the effect
// lifetime. The concrete monsters that build on ABossFight come later, from
// RegisterMonsterFamilyTypes.
void RegisterMonsterTypes() {
    using engine::TypeRegistry;
    using B = ABossFight;
    // "BackInIdle" is also the string that ABossFight.cpp hands to Invoke and CancelInvoke, so the
    // spelling has to stay the same in all these places. The events of ABossFight, such as
    // ShotInBoss, are not listed here; they are wired in code.
    TypeRegistry::Component<B>("ABossFight")
        .Base<engine::Behaviour>()
        .Field("SmallBoss", &B::SmallBoss)
        .Field("TemplateBulletName1", &B::TemplateBulletName1)
        .Field("TemplateBulletName2", &B::TemplateBulletName2)
        .Field("animator", &B::animator)
        .Field("start_pos", &B::start_pos)
        .Field("res", &B::res)
        .Field("indexStream", &B::indexStream)
        .Field("indexBullet", &B::indexBullet)
        .Field("clInf", &B::clInf)
        .Field("clip", &B::clip)
        .Field("stateAnimator", &B::stateAnimator)
        .Field("rb", &B::rb)
        .Field("finishFight", &B::finishFight)
        .Field("hitInProcess", &B::hitInProcess)
        .Field("shotIronCounter", &B::shotIronCounter)
        .Field("canCreateBullet", &B::canCreateBullet)
        .Field("canCreateCloudSmall", &B::canCreateCloudSmall)
        .Method("GoBullet", &B::GoBullet)
        .Method("BackInIdle", &B::BackInIdle)
        .Method("StopBackInIdle", &B::StopBackInIdle)
        .Method("PostEventStreamGo", &B::PostEventStreamGo)
        .Method("PostEventStreamStop", &B::PostEventStreamStop)
        .Method("StopAllInvoke", &B::StopAllInvoke);

    using S = ABullet_fight;
    // Base entry for the bullet types below. Splash and the two destroy methods are registered
    // here once, so a bullet type that names this class as its base does not list them again.
    TypeRegistry::Component<S>("ABullet_fight")
        .Base<engine::Behaviour>()
        .Field("splash", &S::splash)
        .Method("LateDestroySplash", &S::LateDestroySplash)
        .Method("DestroyBullet", &S::DestroyBullet);
    // From here to C_OrangeSpike_fight each bullet adds only a name and a base, with no fields or
    // methods of its own. A new bullet of this kind needs one such line, and another line with its
    // own Field calls only if it has extra data.
    TypeRegistry::Component<C_SlimeBall_fight>("C_SlimeBall_fight").Base<S>();
    TypeRegistry::Component<C_SlugSpike_fight>("C_SlugSpike_fight").Base<S>();
    TypeRegistry::Component<C_SmallOsa_fight>("C_SmallOsa_fight").Base<S>();
    TypeRegistry::Component<C_Sosulka_fight>("C_Sosulka_fight").Base<S>();
    TypeRegistry::Component<C_Spider_bullet_fight>("C_Spider_bullet_fight").Base<S>();
    TypeRegistry::Component<C_Spike_fight>("C_Spike_fight").Base<S>();
    TypeRegistry::Component<C_Strike_fight>("C_Strike_fight").Base<S>();
    TypeRegistry::Component<C_Box_fight>("C_Box_fight").Base<S>();
    TypeRegistry::Component<C_BrownSpike_fight>("C_BrownSpike_fight").Base<S>();
    TypeRegistry::Component<C_Meteor_fight>("C_Meteor_fight").Base<S>();
    TypeRegistry::Component<C_OrangeSpike_fight>("C_OrangeSpike_fight").Base<S>();

    // The cast fixes the class part of the member pointer. In C++, taking the address of an
    // inherited member through a derived class gives a pointer typed on the class that declares
    // it, so the cast turns it into a pointer to a member of C_Blue_Core_fight, the type being
    // registered.
    TypeRegistry::Component<C_Blue_Core_fight>("C_Blue_Core_fight")
        .Base<engine::Behaviour>()
        .Field("rb",
               static_cast<engine::Ref<engine::Rigidbody2D> C_Blue_Core_fight::*>(&C_Blue_Core_fight::rb))
        .Method("Move", &C_Blue_Core_fight::Move)
        .Method("Destroy", &C_Blue_Core_fight::Destroy);
    // Registered on Behaviour directly, like C_Blue_Core_fight and unlike the bullets above, so it
    // does not name ABullet_fight as a base and lists its own rb, Move and Destroy. The cast on rb
    // does the same job as in the previous entry.
    TypeRegistry::Component<C_Fire_Ball_fight>("C_Fire_Ball_fight")
        .Base<engine::Behaviour>()
        .Field("rb",
               static_cast<engine::Ref<engine::Rigidbody2D> C_Fire_Ball_fight::*>(&C_Fire_Ball_fight::rb))
        .Method("Move", &C_Fire_Ball_fight::Move)
        .Method("Destroy", &C_Fire_Ball_fight::Destroy);
    // One tunable value and one method by name: lifetime is the field, ReturnNow the method.
    TypeRegistry::Component<EffectLifetime>("EffectLifetime")
        .Base<engine::Behaviour>()
        .Field("lifetime", &EffectLifetime::lifetime)
        .Method("ReturnNow", &EffectLifetime::ReturnNow);
}

// The fight's on-screen buttons. These entries hold methods and no fields, so the registry has no
// data of theirs to fill or read by name.
void RegisterBossFightTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<AuraButton>("AuraButton")
        .Base<engine::Behaviour>()
        .Method("AuraOnO", &AuraButton::AuraOnO)
        .Method("AuraOffO", &AuraButton::AuraOffO);
    // SuperOn and SuperOff appear again under SuperAttack2Button. The names do not clash, because
    // each pair belongs to a separate component entry and points into its own class.
    TypeRegistry::Component<SuperAttackButton>("SuperAttackButton")
        .Base<engine::Behaviour>()
        .Method("SuperOn", &SuperAttackButton::SuperOn)
        .Method("SuperOff", &SuperAttackButton::SuperOff);
    TypeRegistry::Component<SuperAttack2Button>("SuperAttack2Button")
        .Base<engine::Behaviour>()
        .Method("SuperOn", &SuperAttack2Button::SuperOn)
        .Method("SuperOff", &SuperAttack2Button::SuperOff);
    TypeRegistry::Component<GoFightButton>("GoFightButton")
        .Base<engine::Behaviour>()
        .Method("Action", &GoFightButton::Action);
}

// The balloon and score effects. Each of the four components sits directly on Behaviour, so none
// depends on another's registration and their order among themselves is free.
void RegisterCelebrationTypes() {
    using engine::TypeRegistry;
    using C = BalloonController;
    // Besides the templates, sounds and label, the running state is listed too: poppedCount,
    // iterator, spawnIndex and the balloon lists. Anything that goes through fields by name
    // therefore meets these working values as well as the settings.
    TypeRegistry::Component<C>("BalloonController")
        .Base<engine::Behaviour>()
        .Field("create_pool", &C::create_pool)
        .Field("move", &C::move)
        .Field("poppedCount", &C::poppedCount)
        .Field("poolSize", &C::poolSize)
        .Field("iterator", &C::iterator)
        .Field("spawnIndex", &C::spawnIndex)
        .Field("howMuchToSpawn", &C::howMuchToSpawn)
        .Field("poppedBalloons", &C::poppedBalloons)
        .Field("InactiveBalloons", &C::InactiveBalloons)
        .Field("Balloons", &C::Balloons)
        .Field("BalloonTemplates", &C::BalloonTemplates)
        .Field("BalloonsPool", &C::BalloonsPool)
        .Field("PoofParticles", &C::PoofParticles)
        .Field("poppedCountLabel", &C::poppedCountLabel)
        .Field("levelUpSounds", &C::levelUpSounds)
        .Method("MoveBalloons", &C::MoveBalloons)
        .Method("ShowSomeBallons", &C::ShowSomeBallons);
    // The names are taken as they are spelled in the class, including the leading underscore of
    // _rigidbody and the capital in LayerMask.
    TypeRegistry::Component<BalloonCenter>("BalloonCenter")
        .Base<engine::Behaviour>()
        .Field("LayerMask", &BalloonCenter::LayerMask)
        .Field("_rigidbody", &BalloonCenter::_rigidbody)
        .Field("Center", &BalloonCenter::Center);
    TypeRegistry::Component<ScoreEfect>("ScoreEfect")
        .Base<engine::Behaviour>()
        .Method("JUMP", &ScoreEfect::JUMP);
    // Has its own JUMP entry, since its registered base is Behaviour and not ScoreEfect.
    TypeRegistry::Component<ScoreEfectEX>("ScoreEfectEX")
        .Base<engine::Behaviour>()
        .Method("JUMP", &ScoreEfectEX::JUMP);
}

// Depends on RegisterMonsterTypes having run, because MonsterFightFamily names ABossFight as its
// base.
void RegisterMonsterFamilyTypes() {
    using engine::TypeRegistry;
    using M = MonsterFightFamily;
    TypeRegistry::Component<M>("MonsterFightFamily")
        .Base<ABossFight>()
        .Field("water", &M::water)
        .Field("bullet", &M::bullet)
        .Field("startPosStream", &M::startPosStream)
        .Method("MonsterScream", &M::MonsterScream)
        .Method("GoStream", &M::GoStream)
        .Method("GoWater", &M::GoWater)
        .Method("DelayedStopStream", &M::DelayedStopStream)
        .Method("FinishSceneWin", &M::FinishSceneWin)
        .Method("FinishSceneFail", &M::FinishSceneFail)
        .Method("ExitLevel", &M::ExitLevel);
    using L = LavaMonster_fight_controller;
    // The longest boss chain here: LavaMonster_fight_controller, then MonsterFightFamily, then
    // ABossFight, then Behaviour. Only the three members added at this level are listed; water,
    // bullet and the stream methods belong to the MonsterFightFamily entry.
    TypeRegistry::Component<L>("LavaMonster_fight_controller")
        .Base<M>()
        .Field("particle", &L::particle)
        .Field("ParentStream", &L::ParentStream)
        .Field("startRotat", &L::startRotat);
}

// Heroes in three levels: AHeroFight, then CostumeHeroFight, then one entry per costume. The
// shared members are listed at the upper levels and the costumes add only what carries their own
// name or is theirs alone.
void RegisterHeroTypes() {
    using engine::TypeRegistry;
    using H = AHeroFight;
    TypeRegistry::Component<H>("AHeroFight")
        .Base<engine::Behaviour>()
        .Field("ghost", &H::ghost)
        .Field("particleLighting", &H::particleLighting)
        .Field("HeroParticleWeapons", &H::HeroParticleWeapons)
        .Field("animatorSkeleton", &H::animatorSkeleton)
        .Field("aura", &H::aura)
        .Field("hitInProcess", &H::hitInProcess)
        .Field("hitAnimDuration", &H::hitAnimDuration)
        .Field("IDpos", &H::IDpos)
        .Field("splashBrokenGrrenStrip", &H::splashBrokenGrrenStrip)
        .Field("timeInterval", &H::timeInterval)
        .Method("AfterFallAnimState", &H::AfterFallAnimState)
        .Method("IdleAnimState", &H::IdleAnimState)
        .Method("InStripIdleAnimState", &H::InStripIdleAnimState)
        .Method("StartFinger", &H::StartFinger)
        .Method("WebOffMain", &H::WebOffMain)
        .Method("Attack2Finished", &H::Attack2Finished)
        .Method("HitBulletAllFight", &H::HitBulletAllFight);

    using C = CostumeHeroFight;
    TypeRegistry::Component<C>("CostumeHeroFight")
        .Base<H>()
        .Method("Huk2Play", &C::Huk2Play)
        .Method("WebOff", &C::WebOff);
    using B = BatmanHiroFight;
    // The registry name is the costume's own while the member is the common one: "mouses" binds to
    // weapon and "LateDisabledMouses" to LateDisabledWeapon. Other costumes bind the same two
    // members under other names, so a change to weapon touches each of them. The casts type both
    // pointers on BatmanHiroFight.
    TypeRegistry::Component<B>("BatmanHiroFight")
        .Base<C>()
        .Field("mouses", static_cast<engine::Ref<engine::GameObject> B::*>(&B::weapon))
        .Method("LateDisabledMouses", static_cast<void (B::*)()>(&B::LateDisabledWeapon));
    using K = HulkHiroFight;
    TypeRegistry::Component<K>("HulkHiroFight")
        .Base<C>()
        .Field("scream", static_cast<engine::Ref<engine::GameObject> K::*>(&K::weapon))
        .Method("LateDisabledScream", static_cast<void (K::*)()>(&K::LateDisabledWeapon));
    using I = IronManHiroFight;
    // Of these entries, fire, weapoon and LateDisabledFire go through casts, while the foot fires,
    // hand positions and their methods are bound as they stand. The spelling "weapoon" is the
    // registered name and is shared with SpiderHiroFight.
    TypeRegistry::Component<I>("IronManHiroFight")
        .Base<C>()
        .Field("fire", static_cast<engine::Ref<engine::GameObject> I::*>(&I::weapon))
        .Field("footFires", &I::footFires)
        .Field("leftHandPos", &I::leftHandPos)
        .Field("rightHandPos", &I::rightHandPos)
        .Field("weapoon", static_cast<engine::Ref<ParticleWeapoonAllFight> I::*>(&I::weapoon))
        .Method("LateDisabledFire", static_cast<void (I::*)()>(&I::LateDisabledWeapon))
        .Method("FootFiresActivate", &I::FootFiresActivate)
        .Method("FootFiresDeactivate", &I::FootFiresDeactivate)
        .Method("DisableAllFire", &I::DisableAllFire);
    using P = SpiderHiroFight;
    TypeRegistry::Component<P>("SpiderHiroFight")
        .Base<C>()
        .Field("web", static_cast<engine::Ref<engine::GameObject> P::*>(&P::weapon))
        .Field("weapoon", static_cast<engine::Ref<ParticleWeapoonAllFight> P::*>(&P::weapoon))
        .Method("LateDisabledWeb", static_cast<void (P::*)()>(&P::LateDisabledWeapon));
    using S = SuperManHiroFight;
    // Follows the same pattern for laser, which is the member weapon, but LateDisabledLaser is
    // bound to a method of that very name and not to LateDisabledWeapon.
    TypeRegistry::Component<S>("SuperManHiroFight")
        .Base<C>()
        .Field("laser", static_cast<engine::Ref<engine::GameObject> S::*>(&S::weapon))
        .Field("eyes", &S::eyes)
        .Field("timer2", &S::timer2)
        .Field("timeHit", &S::timeHit)
        .Method("LateDisabledLaser", &S::LateDisabledLaser)
        .Method("Timer", &S::Timer)
        .Method("OpenEyes", &S::OpenEyes);
}

} // namespace

// The order of the calls matters where types build on each other: RegisterMonsterTypes brings in
// ABossFight before RegisterMonsterFamilyTypes uses it as a base. Put a new helper after the ones
// that register its base types.
void RegisterFightTypes() {
    // Only the address of this variable is used, as a key that no other caller shares; its value
    // is not read. It has to be static so that the address is the same on each call.
    static const char once = 0;
    // A repeated call within the same engine start leaves here, before anything is registered
    // twice. A plain static flag would not do, as it would also block the registration on the next
    // start.
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    RegisterLevelTypes();
    RegisterFightControllerTypes();
    RegisterMonsterTypes();
    RegisterBossFightTypes();
    RegisterHeroTypes();
    RegisterMonsterFamilyTypes();
    RegisterMonsterFightTypes();
    RegisterFinalFightTypes();
    RegisterCelebrationTypes();
    RegisterTrainingTypes();
}
