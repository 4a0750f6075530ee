/*
 * Ties the fight monsters and their helper components to string names in the type registry, so
 * that a component, its fields and some of its methods can be reached by name. A registration is
 * one chained call: the component name, its base type, then pairs of a name and a member pointer.
 * RegisterMonsterFightTypes runs the whole set: two templates cover monsters that share a field
 * set, the others are written out, and RegisterSatellites adds the web, vine and small cloud. The
 * quoted names are plain text that the compiler does not compare with the members.
 */
#include "fights/boss_fight/RegisterMonsterFightTypes.h"

#include "engine/core/TypeRegistry.h"
#include "fights/boss_fight/BrownMonster_fight_controller.h"
#include "fights/boss_fight/C_SmallCloud.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/CleshMonster_fight_controller.h"
#include "fights/boss_fight/CloudMonster_fight_controller.h"
#include "fights/boss_fight/FlowerMonster_fight_controller.h"
#include "fights/boss_fight/OrangeMonster_fight_controller.h"
#include "fights/boss_fight/OsaMonster_fight_controller.h"
#include "fights/boss_fight/RobotMonster_fight_controller.h"
#include "fights/boss_fight/SlimeMonster_fight_controller.h"
#include "fights/boss_fight/SlugMonster_fight_controller.h"
#include "fights/boss_fight/SpiderMonster_fight_controller.h"
#include "fights/boss_fight/StoneMonster_fight_controller.h"
#include "fights/boss_fight/TornadoMonster_fight_controller.h"
#include "fights/boss_fight/WaterMonst_fight_controller.h"
#include "fights/boss_fight/Web.h"
#include "fights/boss_fight/webMoved.h"

namespace {

using engine::TypeRegistry;
using M = MonsterFightFamily;

/// A monster with a fire or smoke stream (the lava monster's extra fields).
template <class L> void FireMonster(std::string name) {
    // L must have particle, ParentStream and startRotat, or the instantiation does not compile.
    // The word template before Base is required because the type of the chain depends on L;
    // without it the < would be read as less-than.
    TypeRegistry::Component<L>(std::move(name))
        .template Base<M>()
        .Field("particle", &L::particle)
        .Field("ParentStream", &L::ParentStream)
        .Field("startRotat", &L::startRotat);
}

/// A spitting monster with an immediate stream.
template <class L> void SpitMonster(std::string name) {
    // Fits only a monster that has all three members; the slime monster registers splash alone and
    // is therefore written out below.
    TypeRegistry::Component<L>(std::move(name))
        .template Base<M>()
        .Field("splash", &L::splash)
        .Field("positionSplash", &L::positionSplash)
        .Field("go", &L::go);
}

// The short aliases are local to the function: C is C_SmallCloud here but
// CloudMonster_fight_controller in RegisterMonsterFightTypes, so a line moved between the two can
// name another class.
void RegisterSatellites() {
    TypeRegistry::Component<Web>("Web").Base<engine::Behaviour>().Method("HideWeb", &Web::HideWeb);
    TypeRegistry::Component<webMoved>("webMoved").Base<engine::Behaviour>();
    using S = C_StripMove;
    // Renaming a member changes only the pointer side of a pair; the text key stays as it was, and
    // that key is what a lookup by name sees.
    TypeRegistry::Component<S>("C_StripMove")
        .Base<engine::Behaviour>()
        .Field("endPos", &S::endPos)
        .Field("splashBrokenGrrenStrip", &S::splashBrokenGrrenStrip)
        .Field("tr", &S::tr)
        .Method("Move", &S::Move)
        .Method("Destroy", &S::Destroy)
        .Method("LateDestroySplash", &S::LateDestroySplash);
    using C = C_SmallCloud;
    TypeRegistry::Component<C>("C_SmallCloud")
        .Base<engine::Behaviour>()
        .Field("splash", &C::splash)
        .Method("DestroyStrike", &C::DestroyStrike)
        .Method("LateDestroySplash", &C::LateDestroySplash);
}

} // namespace

void RegisterMonsterFightTypes() {
    FireMonster<StoneMonster_fight_controller>("StoneMonster_fight_controller");
    FireMonster<RobotMonster_fight_controller>("RobotMonster_fight_controller");
    SpitMonster<SlugMonster_fight_controller>("SlugMonster_fight_controller");
    SpitMonster<CleshMonster_fight_controller>("CleshMonster_fight_controller");
    SpitMonster<BrownMonster_fight_controller>("BrownMonster_fight_controller");
    SpitMonster<OrangeMonster_fight_controller>("OrangeMonster_fight_controller");
    SpitMonster<OsaMonster_fight_controller>("OsaMonster_fight_controller");
    TypeRegistry::Component<SlimeMonster_fight_controller>("SlimeMonster_fight_controller")
        .Base<M>()
        .Field("splash", &SlimeMonster_fight_controller::splash);

    using W = WaterMonst_fight_controller;
    // Throws of this monster start at posForBullet, while its stream comes out at start_pos, which
    // belongs to the monster base and so is not repeated here.
    TypeRegistry::Component<W>("WaterMonst_fight_controller")
        .Base<M>()
        .Field("particle", &W::particle)
        .Field("posForBullet", &W::posForBullet)
        .Method("GoStream", &W::GoStream);
    using T = TornadoMonster_fight_controller;
    TypeRegistry::Component<T>("TornadoMonster_fight_controller")
        .Base<M>()
        .Field("dust", &T::dust)
        .Field("helpSource", &T::helpSource)
        .Field("tornado", &T::tornado)
        .Field("parent", &T::parent);
    using C = CloudMonster_fight_controller;
    // GeneralLight is registered for the scenes although no step reads it.
    TypeRegistry::Component<C>("CloudMonster_fight_controller")
        .Base<M>()
        .Field("lighting", &C::lighting)
        .Field("cloudSmall", &C::cloudSmall)
        .Field("GeneralLight", &C::GeneralLight)
        .Field("cloud", &C::cloud)
        .Field("stopCloudSmallPos", &C::stopCloudSmallPos)
        .Field("startCloudSmallPos", &C::startCloudSmallPos)
        .Method("GoStream", &C::GoStream)
        .Method("StopLighting", &C::StopLighting);
    using F = FlowerMonster_fight_controller;
    // startPosStip and strip are separate fields: the second is the inactive vine object, the
    // first is read by no step.
    TypeRegistry::Component<F>("FlowerMonster_fight_controller")
        .Base<M>()
        .Field("startPosStip", &F::startPosStip)
        .Field("splash", &F::splash)
        .Field("positionSplash", &F::positionSplash)
        .Field("strip", &F::strip)
        .Field("currentStrip", &F::currentStrip)
        .Field("go", &F::go);
    using P = SpiderMonster_fight_controller;
    TypeRegistry::Component<P>("SpiderMonster_fight_controller")
        .Base<M>()
        .Field("web", &P::web)
        .Field("splash", &P::splash)
        .Field("positionSplash", &P::positionSplash);
    RegisterSatellites();
}
