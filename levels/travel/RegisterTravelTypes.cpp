/*
 * Describes the travel levels' obstacles, controls, vehicles, monsters and road controller to the
 * engine's type registry, one private function per group. RegisterTravelTypes runs the groups and
 * then RegisterSpaceTypes, so a single call covers both sets. The class trees are spelled out
 * through Base, parents first, and a derived class lists only what it adds. The strings are lookup
 * keys, so their spelling matters more than that of the C++ members behind them.
 */
#include "levels/travel/RegisterTravelTypes.h"

#include "engine/core/GameObject.h"

#include "engine/core/TypeRegistry.h"
#include "levels/scenery/ParalaxBackground.h"
#include "levels/travel/ABossRoadController.h"
#include "levels/travel/AHeroRoadController.h"
#include "levels/travel/AObsticle.h"
#include "levels/travel/RegisterSpaceTypes.h"
#include "levels/travel/RoadController.h"
#include "levels/travel/RoadControls.h"
#include "levels/travel/TravelObstacles.h"
#include "levels/travel/TravelVehicles.h"
#include "levels/travel/WhileBecameVisible.h"

namespace {

using engine::TypeRegistry;

void RegisterObstacles() {
    // Comes first because the obstacle kinds below build on it. A value given to collider does not
    // last: Awake overwrites it with the object's own first 2D collider.
    TypeRegistry::Component<AObsticle>("AObsticle")
        .Base<engine::Behaviour>()
        .Field("collider", &AObsticle::collider);
    // The shared parent of the concrete kinds. speed is listed once here, and those that add
    // nothing name only this base.
    TypeRegistry::Component<TableObstacle>("TableObstacle")
        .Base<AObsticle>()
        .Field("speed", &TableObstacle::speed);
    TypeRegistry::Component<ArrowController>("ArrowController").Base<TableObstacle>();
    TypeRegistry::Component<BattaryController>("BattaryController").Base<TableObstacle>();
    TypeRegistry::Component<BucklerController>("BucklerController").Base<TableObstacle>();
    TypeRegistry::Component<StaticObstacleController>("StaticObstacleController").Base<TableObstacle>();
    TypeRegistry::Component<EagleController>("EagleController").Base<TableObstacle>();
    TypeRegistry::Component<BallonController>("BallonController").Base<TableObstacle>();
    TypeRegistry::Component<PlaneController>("PlaneController").Base<TableObstacle>();
    TypeRegistry::Component<WaterController>("WaterController").Base<TableObstacle>();
    // Bump is not an entry of TableObstacle, so the crow and the fluffy each list their own. A new
    // kind with a Bump has to do the same.
    TypeRegistry::Component<CrowController>("CrowController")
        .Base<TableObstacle>()
        .Method("Bump", &CrowController::Bump);
    TypeRegistry::Component<FluffyController>("FluffyController")
        .Base<TableObstacle>()
        .Field("mainSource", &FluffyController::mainSource)
        .Method("Bump", &FluffyController::Bump);
    // Obstacles get this component in code, from AObsticle::Start; the entry here also makes it
    // known by name.
    TypeRegistry::Component<WhileBecameVisible>("WhileBecameVisible").Base<engine::Behaviour>();
}

void RegisterControls() {
    // Both buttons use the keys "Pressed" and "Up". Each key belongs to its own component entry,
    // so they do not clash.
    TypeRegistry::Component<UpButtonMove>("UpButtonMove")
        .Base<engine::Behaviour>()
        .Method("Pressed", &UpButtonMove::Pressed)
        .Method("Up", &UpButtonMove::Up);
    TypeRegistry::Component<DownButtonMove>("DownButtonMove")
        .Base<engine::Behaviour>()
        .Method("Pressed", &DownButtonMove::Pressed)
        .Method("Up", &DownButtonMove::Up);
    using D = DragableRoad;
    // "ofsetX" is spelled as the member is; the key has to stay as it is for existing uses to
    // match.
    TypeRegistry::Component<D>("DragableRoad")
        .Base<engine::Behaviour>()
        .Field("maxX", &D::maxX)
        .Field("minX", &D::minX)
        .Field("ofsetX", &D::ofsetX);
    TypeRegistry::Component<DropPesonRoad>("DropPesonRoad")
        .Base<engine::Behaviour>()
        .Field("ID", &DropPesonRoad::ID);
    TypeRegistry::Component<PlayTrain>("PlayTrain").Base<engine::Behaviour>();
}

void RegisterVehicles() {
    using A = AHeroRoadController;
    // The methods listed take no arguments. Jump and RunDubler need a parent transform, so they
    // are left out, and the cut-scene controller calls them in code with its bossParent. Most of
    // these are virtual, and a pointer such as &A::Atack still runs the override of the actual
    // vehicle, so the subclasses need not list them again.
    TypeRegistry::Component<A>("AHeroRoadController")
        .Base<engine::Behaviour>()
        .Field("skeletonAnimator", &A::skeletonAnimator)
        .Field("shadow", &A::shadow)
        .Field("canMove", &A::canMove)
        .Field("swiped", &A::swiped)
        .Method("GoMove", &A::GoMove)
        .Method("GoDown", &A::GoDown)
        .Method("StopMoveAnim", &A::StopMoveAnim)
        .Method("MoveOnFinishPos", &A::MoveOnFinishPos)
        .Method("Atack", &A::Atack)
        .Method("AtackDubler", &A::AtackDubler);
    using V = VehicleController;
    // Middle layer of the vehicle tree: cars and planes both build on it, so its two skeleton
    // fields are listed once.
    TypeRegistry::Component<V>("VehicleController")
        .Base<A>()
        .Field("skeletonAnimatorPlane", &V::skeletonAnimatorPlane)
        .Field("skeletonAnimatorHero", &V::skeletonAnimatorHero);
    using C = RoadCarController;
    // Only the cars carry plane and hero. The two car types below inherit from this class, while
    // the three planes go straight to VehicleController and do not have these fields.
    TypeRegistry::Component<C>("RoadCarController")
        .Base<V>()
        .Field("plane", &C::plane)
        .Field("hero", &C::hero);
    TypeRegistry::Component<BatmobileController>("BatmobileController").Base<C>();
    TypeRegistry::Component<HulkMobileController>("HulkMobileController").Base<C>();
    TypeRegistry::Component<IronPlaneController>("IronPlaneController").Base<V>();
    TypeRegistry::Component<SpiderPlaneController>("SpiderPlaneController").Base<V>();
    TypeRegistry::Component<SuperManPlaneController>("SuperManPlaneController").Base<V>();
}

void RegisterMonsters() {
    using B = ABossRoadController;
    // SetWalkAnim and SetIdleAnim are listed on the base alone. The monster types that follow add
    // no entries, so a new monster of this kind needs just one line with its name and base.
    TypeRegistry::Component<B>("ABossRoadController")
        .Base<engine::Behaviour>()
        .Field("animator", &B::animator)
        .Method("SetWalkAnim", &B::SetWalkAnim)
        .Method("SetIdleAnim", &B::SetIdleAnim);
    TypeRegistry::Component<LavaRoadController>("LavaRoadController").Base<B>();
    TypeRegistry::Component<StoneRoadController>("StoneRoadController").Base<B>();
    TypeRegistry::Component<SlugRoadController>("SlugRoadController").Base<B>();
    TypeRegistry::Component<CleshRoadController>("CleshRoadController").Base<B>();
    TypeRegistry::Component<RobotRoadController>("RobotRoadController").Base<B>();
    TypeRegistry::Component<SpiderRoadController>("SpiderRoadController").Base<B>();
    TypeRegistry::Component<BrownRoadController>("BrownRoadController").Base<B>();
    TypeRegistry::Component<OrandeRoadController>("OrandeRoadController").Base<B>();
    TypeRegistry::Component<OsaRoadController>("OsaRoadController").Base<B>();
    using M = MonsterInRoadController;
    // Not part of the ABossRoadController tree: it starts from Behaviour and takes its two
    // animation names as data instead.
    TypeRegistry::Component<M>("MonsterInRoadController")
        .Base<engine::Behaviour>()
        .Field("animName1", &M::animName1)
        .Field("animName2", &M::animName2);
}

void RegisterRoadLevel() {
    using R = RoadController;
    // Many keys match those of SkyController, but the two share no registered base beyond
    // Behaviour, so a field meant for both has to be added in both places. "Bosses", "Trash" and
    // the two monster parents are found here and not there. No order is given, unlike for
    // SkyController.
    TypeRegistry::Component<R>("RoadController")
        .Base<engine::Behaviour>()
        .Field("fuelColours", &R::fuelColours)
        .Field("Bosses", &R::Bosses_)
        .Field("Trash", &R::Trash)
        .Field("Light", &R::Light)
        .Field("lightSprites", &R::lightSprites)
        .Field("objectsToHide", &R::objectsToHide)
        .Field("Timer", &R::Timer)
        .Field("Fuel", &R::Fuel)
        .Field("box_poses", &R::box_poses)
        .Field("parent", &R::parent)
        .Field("panelBurn", &R::panelBurn)
        .Field("Heroes", &R::Heroes_)
        .Field("bossStartParent", &R::bossStartParent)
        .Field("bossParent", &R::bossParent)
        .Field("heroesImage", &R::heroesImage)
        .Field("HeroImage", &R::HeroImage)
        .Field("fuelIndicator", &R::fuelIndicator)
        .Field("indicators", &R::indicators)
        .Field("maxTimeFuel", &R::maxTimeFuel)
        .Field("minTimeFuel", &R::minTimeFuel)
        .Field("continue_button", &R::continue_button)
        .Method("GoToBoss", &R::GoToBoss)
        .Method("TestTransition", &R::TestTransition)
        .Method("GenerateObstacle", &R::GenerateObstacle);
}

} // namespace

// Obstacles, controls, vehicles, monsters and the road controller do not use one another as bases,
// so what matters is the order inside each group. A new group has to be called from here, or its
// types stay unknown to the registry.
void RegisterTravelTypes() {
    RegisterObstacles();
    RegisterControls();
    RegisterVehicles();
    RegisterMonsters();
    RegisterRoadLevel();
    RegisterSpaceTypes();
}
