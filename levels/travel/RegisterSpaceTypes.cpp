/*
 * Describes the space level, the sky level and the road cut-scene to the engine's type registry:
 * each class gets a string name, its base, and the fields and methods that can be reached by name.
 * RegisterSpaceTypes runs three private groups in turn. Within them a base registered here comes
 * before the classes that name it, and a member left out of the lists is simply not known to the
 * registry.
 */
#include "levels/travel/RegisterSpaceTypes.h"

#include "engine/core/GameObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/AudioManagerLight.h"
#include "levels/travel/C_RoadMyltController.h"
#include "levels/travel/LevelProgress.h"
#include "levels/travel/ShuttleController.h"
#include "levels/travel/ShuttleGameManager.h"
#include "levels/travel/SkyController.h"
#include "levels/travel/SpaceGun.h"
#include "levels/travel/SpaceMeteors.h"

namespace {

using engine::TypeRegistry;

/// Before the level controller of the same scene, which reads isSkyLevel at its start.
constexpr int kSkyOrder = -100;

void RegisterShuttle() {
    using M = ShuttleGameManager;
    // The string is the key and the member pointer is what it leads to, and the two may differ, as
    // with "Heroes" and Heroes_. Renaming the C++ member leaves the key intact; changing the
    // string breaks whatever looks it up.
    TypeRegistry::Component<M>("ShuttleGameManager")
        .Base<engine::Behaviour>()
        .Field("gameTime", &M::gameTime)
        .Field("slider", &M::slider)
        .Field("sliderImg", &M::sliderImg)
        .Field("meteorSpawner", &M::meteorSpawner)
        .Field("levelProgress", &M::levelProgress)
        .Field("audioManager", &M::audioManager)
        .Field("heroesImage", &M::heroesImage)
        .Field("first", &M::first)
        .Field("second", &M::second)
        .Field("third", &M::third)
        .Field("Heroes", &M::Heroes_)
        .Method("GameOver", &M::GameOver)
        .Method("Action", &M::Action)
        .Method("ExitLevel", &M::ExitLevel);
    using P = LevelProgress;
    // starsCount and SetStars are left out: the count is a result of play, handed over in code
    // before ShowPanel.
    TypeRegistry::Component<P>("LevelProgress")
        .Base<engine::Behaviour>()
        .Field("blocker", &P::blocker)
        .Field("objectToHide", &P::objectToHide)
        .Field("stars", &P::stars)
        .Field("fireworks", &P::fireworks)
        .Field("onComplete", &P::onComplete)
        .Method("ShowPanel", &P::ShowPanel);
    using S = ShuttleController;
    // Keys are case-sensitive strings here: the field "heal" and the method "Heal" are separate
    // entries, and the method leads to Heal_. The component type "Heal", registered with the
    // meteors, is a third thing.
    TypeRegistry::Component<S>("ShuttleController")
        .Base<engine::Behaviour>()
        .Field("healthPoints", &S::healthPoints)
        .Field("healthDisplayed", &S::healthDisplayed)
        .Field("sparks", &S::sparks)
        .Field("flameParticles", &S::flameParticles)
        .Field("deathPoint", &S::deathPoint)
        .Field("heal", &S::heal)
        .Field("animator", &S::animator)
        .Method("Damage", &S::Damage)
        .Method("Heal", &S::Heal_)
        .Method("IdleAnim", &S::IdleAnim);
    // Adds no entries of its own. It is registered so that the two shuttles below can name it as
    // their base.
    TypeRegistry::Component<TimedShuttleController>("TimedShuttleController").Base<S>();
    TypeRegistry::Component<IronManShuttleController>("IronManShuttleController")
        .Base<TimedShuttleController>();
    TypeRegistry::Component<SpiderManShuttleController>("SpiderManShuttleController")
        .Base<TimedShuttleController>();
    using U = SuperManShuttleController;
    // Based directly on ShuttleController, not on TimedShuttleController, so its timeHit and Timer
    // must be listed here.
    TypeRegistry::Component<U>("SuperManShuttleController")
        .Base<S>()
        .Field("timeHit", &U::timeHit)
        .Method("Timer", &U::Timer);
}

void RegisterGunAndMeteors() {
    using G = GunController;
    TypeRegistry::Component<G>("GunController")
        .Base<engine::Behaviour>()
        .Field("pointer", &G::pointer)
        .Field("projectile", &G::projectile);
    TypeRegistry::Component<Projectile>("Projectile")
        .Base<engine::Behaviour>()
        .Field("speed", &Projectile::speed)
        .Field("multiplier", &Projectile::multiplier)
        .Field("additionalDistance", &Projectile::additionalDistance);
    using L = LaserGun;
    // The odd capital in "lineRenDerer" is part of the key. Correcting it means changing every
    // place that uses the string as well.
    TypeRegistry::Component<L>("LaserGun")
        .Base<engine::Behaviour>()
        .Field("lineRenDerer", &L::lineRenDerer)
        .Field("drawspeed", &L::drawspeed);
    using C = MeteorController;
    // "explosion" is a field and "Explosion" a method; only the capital tells them apart.
    TypeRegistry::Component<C>("MeteorController")
        .Base<engine::Behaviour>()
        .Field("pointTodestroy", &C::pointTodestroy)
        .Field("explosion", &C::explosion)
        .Method("Explosion", &C::Explosion);
    using W = MeteorSpawner;
    TypeRegistry::Component<W>("MeteorSpawner")
        .Base<engine::Behaviour>()
        .Field("topPoint", &W::topPoint)
        .Field("bottomPoint", &W::bottomPoint)
        .Field("spawnSpeed", &W::spawnSpeed)
        .Field("meteorController", &W::meteorController)
        .Method("SpawnMeteorCo", &W::SpawnMeteorCo)
        .Method("StopSpawn", &W::StopSpawn);
    // No fields or methods to list; the type is registered for its name alone.
    TypeRegistry::Component<Heal>("Heal").Base<engine::Behaviour>();
}

void RegisterSky() {
    using K = SkyController;
    // The only component in these groups given an explicit order. Without it, isSkyLevel might be
    // read before this controller has set it.
    TypeRegistry::Component<K>("SkyController", kSkyOrder)
        .Base<engine::Behaviour>()
        .Field("fuelColours", &K::fuelColours)
        .Field("Light", &K::Light)
        .Field("lightSprites", &K::lightSprites)
        .Field("objectsToHide", &K::objectsToHide)
        .Field("Timer", &K::Timer)
        .Field("Fuel", &K::Fuel)
        .Field("box_poses", &K::box_poses)
        .Field("parent", &K::parent)
        .Field("panelBurn", &K::panelBurn)
        .Field("Heroes", &K::Heroes_)
        .Field("heroesImage", &K::heroesImage)
        .Field("bossesImage", &K::bossesImage)
        .Field("HeroImage", &K::HeroImage)
        .Field("BossImage", &K::BossImage)
        .Field("fuelIndicator", &K::fuelIndicator)
        .Field("indicators", &K::indicators)
        .Field("maxTimeFuel", &K::maxTimeFuel)
        .Field("minTimeFuel", &K::minTimeFuel)
        .Field("continue_button", &K::continue_button)
        .Method("GoToBoss", &K::GoToBoss)
        .Method("GenerateObstacle", &K::GenerateObstacle);
    using R = C_RoadMyltController;
    // Hero and Boss are left out because Start fills them from the two lists. The steps of the
    // ending are left out too, since they are booked through C++ member pointers and need no name.
    TypeRegistry::Component<R>("C_RoadMyltController")
        .Base<engine::Behaviour>()
        .Field("bossStartParent", &R::bossStartParent)
        .Field("Heroes", &R::Heroes_)
        .Field("Bosses", &R::Bosses_)
        .Field("Trash", &R::Trash)
        .Field("bossParent", &R::bossParent)
        .Field("continue_button", &R::continue_button)
        .Method("LoadNextLevel", &R::LoadNextLevel)
        .Method("RunDubler", &R::RunDubler);
}

} // namespace

void RegisterSpaceTypes() {
    RegisterShuttle();
    RegisterGunAndMeteors();
    RegisterSky();
}
