/*
 * Enters the hazards, figures and generators of the city levels in the engine's type registry,
 * under string names. RegisterHazardTypes is the one entry point and runs three helpers, one for
 * each group. Each entry names its base type and ties strings to member pointers, which is what
 * lets code such as CallByName reach a behaviour without including its header.
 */
#include "levels/playground/HazardTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/playground/Egg_controller.h"
#include "levels/playground/KranScript.h"
#include "levels/playground/Krater.h"
#include "levels/playground/LukScript.h"
#include "levels/playground/MeteorGenerator.h"
#include "levels/playground/Metor.h"
#include "levels/playground/SpiderController.h"
#include "levels/playground/SpiderScr.h"
#include "levels/playground/StandaloneBoss.h"
#include "levels/playground/WaterBoss.h"
#include "levels/playground/WaterObsticleController.h"
#include "levels/playground/WebScr.h"

namespace {

using engine::TypeRegistry;

// Within each helper a base is entered before the types that name it, as HintHandTarget is before
// BurstTarget, and BurstTarget before Krater; keep new entries in that order. The compiler checks
// the member pointers but not the strings beside them, so a mistyped string still builds.
void RegisterTargets() {
    using H = HintHandTarget;
    // The fields and methods of the hint hand are entered once here; the targets below name this
    // type as their base and list only what they add.
    TypeRegistry::Component<H>("HintHandTarget")
        .Base<engine::Behaviour>()
        .Field("handTemplate", &H::handTemplate)
        .Field("hand", &H::hand)
        .Field("timer", &H::timer)
        .Method("StartHand", &H::StartHand)
        .Method("CreateHand", &H::CreateHand)
        .Method("DestroyHand", &H::DestroyHand);

    using M = Metor;
    // Based directly on Behaviour, so this entry carries none of the hint hand's members.
    TypeRegistry::Component<M>("Metor")
        .Base<engine::Behaviour>()
        .Field("Coll", &M::Coll)
        .Field("MeteorSprite", &M::MeteorSprite)
        .Field("MaxScale", &M::MaxScale)
        .Field("Y1", &M::Y1)
        .Field("Y2", &M::Y2)
        .Field("isCrashed", &M::isCrashed)
        .Method("Fall", &M::Fall);

    using T = BurstTarget;
    // Explode is virtual, so a call through this pointer runs the override of the actual object:
    // for an egg that is Egg_controller::Explode, although its own entry lists no method.
    TypeRegistry::Component<T>("BurstTarget")
        .Base<H>()
        .Field("Crash", &T::Crash)
        .Field("Coll", &T::Coll)
        .Method("Explode", &T::Explode);
    TypeRegistry::Component<Krater>("Krater").Base<T>().Field("Sr", &Krater::Sr);

    using E = Egg_controller;
    // The string must match in full. CallByName compares whole type names and quietly does nothing
    // when none is equal, so a changed name here would leave eggs unanswered without an error.
    TypeRegistry::Component<E>("Egg_controller").Base<T>().Field("animator", &E::animator);

    using K = KranScript;
    // Both Open and Close and the separate rotation steps can be reached by name. Water and Water2
    // are two fields of their own, so both strings are needed.
    TypeRegistry::Component<K>("KranScript")
        .Base<H>()
        .Field("Collider", &K::Collider)
        .Field("Water", &K::Water)
        .Field("Water2", &K::Water2)
        .Field("Kran", &K::Kran)
        .Field("Source", &K::Source)
        .Method("Open", &K::Open)
        .Method("Close", &K::Close)
        .Method("Prepare", &K::Prepare)
        .Method("RotateOpen", &K::RotateOpen)
        .Method("RotateClose", &K::RotateClose);

    using L = LukScript;
    // Shares the strings Open, Close, Collider, Water and Source with KranScript, yet each entry
    // binds them to its own class; the common base supplies only the hint hand.
    TypeRegistry::Component<L>("LukScript")
        .Base<H>()
        .Field("Collider", &L::Collider)
        .Field("Krushka", &L::Krushka)
        .Field("Water", &L::Water)
        .Field("Source", &L::Source)
        .Method("Open", &L::Open)
        .Method("Close", &L::Close);
    // Entered with its base alone: the type can be found by name but offers no field or method of
    // its own.
    TypeRegistry::Component<KranPairScr>("KranPairScr").Base<engine::Behaviour>();

    using S = SpiderScr;
    // The string isBig is tied to the member isBig_, the one place in this entry where the two
    // differ. Renaming the member needs a change to the pointer only; the string is what lookups
    // by name see.
    TypeRegistry::Component<S>("SpiderScr")
        .Base<engine::Behaviour>()
        .Field("isLanded", &S::isLanded)
        .Field("SpiderAnim", &S::SpiderAnim)
        .Field("Rope", &S::Rope)
        .Field("Farhit", &S::Farhit)
        .Field("ColliderFall", &S::ColliderFall)
        .Field("ColliderSit", &S::ColliderSit)
        .Field("RBSpider", &S::RBSpider)
        .Field("isBig", &S::isBig_)
        .Field("isFalling", &S::isFalling)
        .Field("ten", &S::ten)
        .Method("Fall", &S::Fall)
        .Method("CrashSpider", &S::CrashSpider);
    TypeRegistry::Component<WebScr>("WebScr")
        .Base<engine::Behaviour>()
        .Field("Tr", &WebScr::Tr)
        .Method("Activate", &WebScr::Activate);
    TypeRegistry::Component<WebSelfDestroy>("WebSelfDestroy")
        .Base<engine::Behaviour>()
        .Method("FixUpdate", &WebSelfDestroy::FixUpdate);
}

// Two separate roots are entered here: three figures share StandaloneBoss, while WaterBoss stands
// on Behaviour.
void RegisterFigures() {
    using B = StandaloneBoss;
    TypeRegistry::Component<B>("StandaloneBoss")
        .Base<engine::Behaviour>()
        .Field("animator", &B::animator)
        .Field("isRunning", &B::isRunning)
        .Field("speed", &B::speed)
        .Field("splashHit", &B::splashHit)
        .Field("finish", &B::finish)
        .Field("base_holder", &B::base_holder)
        .Field("paralax_holder", &B::paralax_holder)
        .Field("transf", &B::transf)
        .Field("obstacle", &B::obstacle)
        .Method("StartRunning", &B::StartRunning)
        .Method("Idle", &B::Idle);
    // These three add no members of their own to the registry, so a field or method meant for all
    // of them belongs in the StandaloneBoss entry.
    TypeRegistry::Component<Boss>("Boss").Base<B>();
    TypeRegistry::Component<BossRobot>("BossRobot").Base<B>();
    TypeRegistry::Component<BossStone>("BossStone").Base<B>();

    using W = WaterBoss;
    // The holders and the obstacle are listed again because this type does not have StandaloneBoss
    // as its base; a change to that entry does not reach this one.
    TypeRegistry::Component<W>("WaterBoss")
        .Base<engine::Behaviour>()
        .Field("dead", &W::dead)
        .Field("base_holder", &W::base_holder)
        .Field("paralax_holder", &W::paralax_holder)
        .Field("coll", &W::coll)
        .Field("obstacle", &W::obstacle);
}

// These generators do not have CityGenerator as their base, so their members are listed in full,
// and the running flag is isMooved here where CityGenerator calls it mooved.
void RegisterGenerators() {
    using G = MeteorGenerator;
    // GenerateLet, ExitLevel and MonsterScream carry the same strings as the methods of
    // CityGenerator, but the pointers lead to this class's own versions.
    TypeRegistry::Component<G>("MeteorGenerator")
        .Base<engine::Behaviour>()
        .Field("ExplosionPool", &G::ExplosionPool)
        .Field("CraterTemplate", &G::CraterTemplate)
        .Field("MeteorTemplate", &G::MeteorTemplate)
        .Field("MeteorTemplate2", &G::MeteorTemplate2)
        .Field("parent", &G::parent)
        .Field("GroundPos", &G::GroundPos)
        .Field("MeteorSpawnPosition", &G::MeteorSpawnPosition)
        .Field("box_3D_pos", &G::box_3D_pos)
        .Field("ExplodeIndex", &G::ExplodeIndex)
        .Field("lastRandomValue", &G::lastRandomValue)
        .Field("randomValue", &G::randomValue)
        .Field("isMooved", &G::isMooved)
        .Field("obstacles_3D", &G::obstacles_3D)
        .Field("current3DBox", &G::current3DBox)
        .Method("GenerateLet", &G::GenerateLet)
        .Method("ExitLevel", &G::ExitLevel)
        .Method("MonsterScream", &G::MonsterScream);
    // The three variants differ in the registry by type name alone and take their fields and
    // methods from the entry above.
    TypeRegistry::Component<MetorController>("MetorController").Base<G>();
    TypeRegistry::Component<StonesController>("StonesController").Base<G>();
    TypeRegistry::Component<DetailsController>("DetailsController").Base<G>();

    using S = SpiderController;
    // ExitLevel is the only method entered for this type; a lookup of GenerateLet or MonsterScream
    // by name has no entry here to find.
    TypeRegistry::Component<S>("SpiderController")
        .Base<engine::Behaviour>()
        .Field("SpiderTemplate", &S::SpiderTemplate)
        .Field("WebTemplate", &S::WebTemplate)
        .Field("box_3D_pos", &S::box_3D_pos)
        .Field("ExplosionPool", &S::ExplosionPool)
        .Field("SmallInterval", &S::SmallInterval)
        .Field("BigInterval", &S::BigInterval)
        .Field("CurrentDistance", &S::CurrentDistance)
        .Field("CurrentBigDistance", &S::CurrentBigDistance)
        .Field("parent", &S::parent)
        .Field("SpawnPosition", &S::SpawnPosition)
        .Field("isMooved", &S::isMooved)
        .Field("ExplodeIndex", &S::ExplodeIndex)
        .Field("bigSpiderLast", &S::bigSpiderLast)
        .Field("obstacle3DLast", &S::obstacle3DLast)
        .Field("obstacles_3D", &S::obstacles_3D)
        .Field("current3DBox", &S::current3DBox)
        .Method("ExitLevel", &S::ExitLevel);

    using W = WaterObsticleController;
    // Parent and parent are two different fields told apart by case alone, so the spelling of each
    // string must be kept exactly.
    TypeRegistry::Component<W>("WaterObsticleController")
        .Base<engine::Behaviour>()
        .Field("KranTemplate", &W::KranTemplate)
        .Field("lukTemplate", &W::lukTemplate)
        .Field("box_3D_pos", &W::box_3D_pos)
        .Field("KranInterval", &W::KranInterval)
        .Field("CurrentDistance", &W::CurrentDistance)
        .Field("Parent", &W::Parent)
        .Field("SpawnLukPosition", &W::SpawnLukPosition)
        .Field("SpawnKranPosition", &W::SpawnKranPosition)
        .Field("parent", &W::parent)
        .Field("isMooved", &W::isMooved)
        .Field("index", &W::index)
        .Field("obstacles_3D", &W::obstacles_3D)
        .Field("current3DBox", &W::current3DBox)
        .Field("obstacle3DLast", &W::obstacle3DLast)
        .Field("chosenTemplate", &W::chosenTemplate)
        .Field("pos", &W::pos)
        .Method("ExitLevel", &W::ExitLevel)
        .Method("MonsterScream", &W::MonsterScream);
}

} // namespace

// Apart from Behaviour, no type names a base from another group, so each helper is complete in
// itself. A new hazard type needs an entry in one of them to be reachable by name.
void RegisterHazardTypes() {
    RegisterTargets();
    RegisterFigures();
    RegisterGenerators();
}
