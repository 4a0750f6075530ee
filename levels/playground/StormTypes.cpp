/*
 * Fills the engine's type registry with one chained entry per component: a string name, a base
 * class, then fields and methods given as member pointers next to their names. The compiler checks
 * each pointer, but nothing here compares a string with it, so renaming a member means changing
 * both by hand. The short aliases only keep the member pointers readable, and no entry refers to
 * the result of another.
 */
#include "levels/playground/StormTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/playground/Boxes.h"
#include "levels/playground/CityMissile.h"
#include "levels/playground/LampPosts.h"
#include "levels/playground/Playground_tornado_controller.h"
#include "levels/playground/SlimeBall_controller.h"

void RegisterStormTypes() {
    using engine::TypeRegistry;
    using S = SlimeBall_controller;
    // The one entry whose base is CityMissile instead of Behaviour. It lists only what the ball
    // adds as methods; CityMissile gets no entry of its own in this function.
    TypeRegistry::Component<S>("SlimeBall_controller")
        .Base<CityMissile>()
        .Method("AddForceBall", &S::AddForceBall)
        .Method("AddForceUp", &S::AddForceUp)
        .Method("FallBall", &S::FallBall)
        .Method("DestroyBallInLamp", &S::DestroyBallInLamp);
    TypeRegistry::Component<SlimeLamp_controller>("SlimeLamp_controller").Base<engine::Behaviour>();

    using L = LampPostSlime;
    // Forming &L::member outside the class needs access to that member, so making one of these
    // private stops the build here.
    TypeRegistry::Component<L>("LampPostSlime")
        .Base<engine::Behaviour>()
        .Field("SlimeElements", &L::SlimeElements)
        .Field("LightElements", &L::LightElements)
        .Field("greenSplash", &L::greenSplash)
        .Field("transf", &L::transf)
        .Method("DestroyLamp", &L::DestroyLamp)
        .Method("HideLightShowSlime", &L::HideLightShowSlime)
        .Method("HideSlimeShowLightForPlayer", &L::HideSlimeShowLightForPlayer)
        .Method("HideSlimeShowLightForMonster", &L::HideSlimeShowLightForMonster);
    // DestroyLamp appears under both lamp post types; each chain binds the name to its own class's
    // method.
    TypeRegistry::Component<LampPostFree>("LampPostFree")
        .Base<engine::Behaviour>()
        .Method("DestroyLamp", &LampPostFree::DestroyLamp);

    TypeRegistry::Component<BoxId>("BoxId").Base<engine::Behaviour>();
    using B = Box_controller;
    TypeRegistry::Component<B>("Box_controller")
        .Base<engine::Behaviour>()
        .Field("transf", &B::transf)
        .Field("rb", &B::rb)
        .Field("splash", &B::splash)
        .Field("posSplash", &B::posSplash)
        .Field("col", &B::col)
        .Field("ground", &B::ground)
        .Method("DestroyBox", &B::DestroyBox);
    using T = TornadoSmallController;
    // The cast picks the DestroyTornado that takes no arguments. A bare pointer to an overloaded
    // name would leave the template parameter of Method undeduced.
    TypeRegistry::Component<T>("TornadoSmallController")
        .Base<engine::Behaviour>()
        .Field("transf", &T::transf)
        .Field("splash", &T::splash)
        .Field("posSplash", &T::posSplash)
        .Method("DestroyTornado", static_cast<void (T::*)()>(&T::DestroyTornado));

    using G = Playground_tornado_controller;
    TypeRegistry::Component<G>("Playground_tornado_controller")
        .Base<engine::Behaviour>()
        .Field("box_poses", &G::box_poses)
        .Field("tornadoSmallPos", &G::tornadoSmallPos)
        .Field("boxes_from_the_sky_pos", &G::boxes_from_the_sky_pos)
        .Field("box_3D_pos", &G::box_3D_pos)
        .Field("parent", &G::parent)
        .Field("bigTornadoColl", &G::bigTornadoColl)
        .Field("obstacles_3D", &G::obstacles_3D)
        .Field("currentBox", &G::currentBox)
        .Field("current3DBox", &G::current3DBox)
        .Field("currentTornado", &G::currentTornado)
        .Field("lastRand", &G::lastRand)
        .Field("rand", &G::rand)
        .Method("GenerateLet", &G::GenerateLet)
        .Method("StartGenerateLet", &G::StartGenerateLet)
        .Method("EnabledBigTornado", &G::EnabledBigTornado)
        .Method("MonsterScream", &G::MonsterScream)
        .Method("BreakAllInvoke", &G::BreakAllInvoke)
        .Method("ExitLevel", &G::ExitLevel);
}
