/*
 * Describes the level classes to the engine's type registry: for each class a name, a base, and
 * the fields and methods registered by string. RegisterLevelTypes is the entry point; it lets one
 * call through per engine start, registers the game types, then runs the local functions group by
 * group and ends with the travel types. Two templates cover classes that share a set of fields. A
 * class added to the levels needs its header included here and a Component call in one of these
 * functions.
 */
#include "levels/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/RegisterTypes.h"
#include "levels/playground/ABoss_playground_city_controller.h"
#include "levels/playground/BombMissile.h"
#include "levels/playground/Box3DController.h"
#include "levels/playground/CityGenerator.h"
#include "levels/playground/CityMissile.h"
#include "levels/playground/CloseAnimationEvent.h"
#include "levels/playground/Counterfinal.h"
#include "levels/playground/JumpButtonController.h"
#include "levels/playground/LittleOsa_controller.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/ParticleWeapon.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/Playground_sity_brown.h"
#include "levels/playground/Playground_sity_clesh.h"
#include "levels/playground/Playground_sity_cloud.h"
#include "levels/playground/Playground_sity_flower.h"
#include "levels/playground/Playground_sity_orange.h"
#include "levels/playground/Playground_sity_osa.h"
#include "levels/playground/Playground_sity_slime.h"
#include "levels/playground/Playground_sity_slug.h"
#include "levels/playground/ShotInBossPlayground.h"
#include "levels/playground/Slime_monster_controller.h"
#include "levels/playground/Strike_ball_controller.h"
#include "levels/playground/UIController.h"
#include "levels/scenery/CloudLevitateScr.h"
#include "levels/scenery/CloudsControler.h"
#include "levels/scenery/GroundRotate.h"
#include "levels/scenery/ParalaxBackground.h"
#include "levels/scenery/ParalaxBackgroundRoad.h"
#include "levels/scenery/ParalaxGroup.h"
#include "levels/scenery/ParalaxPlanDecorated.h"
#include "levels/scenery/ParalaxSpeedController.h"
#include "levels/scenery/ParallaxScrollingBackground.h"
#include "levels/scenery/ThunderController.h"
#include "levels/travel/RegisterTravelTypes.h"

namespace {

// The short aliases are local to each function and are reused for other classes further down: P is
// PlaygroundController here and ParalaxPlan in RegisterSceneryTypes. Check the alias in force
// before copying a line from one function to another. Taking a member's address also needs access
// to it, so making a registered member private stops this function from compiling unless access is
// granted to it.
void RegisterPlaygroundTypes() {
    using engine::TypeRegistry;
    using P = PlaygroundController;
    // The string, not the C++ identifier, is the name the registry receives. Renaming a member in
    // the class therefore forces a change to the pointer but leaves the registered name as it was
    // until the string is edited as well. The compiler does not compare the two, so a mistyped
    // string still builds.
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
    // ScoreTxt and ScoreTxtWin are separate members with similar names, and a swapped pointer of
    // the same type would still compile, so keep each string beside its own member.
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

    // Registers a method and no field, so a field added to the class stays unknown to the registry
    // until it gets a line here.
    TypeRegistry::Component<JumpButtonController>("JumpButtonController")
        .Base<engine::Behaviour>()
        .Method("Press", &JumpButtonController::Press);

    using H = PersonageHero;
    // LayerMask, Type and State are data members here in spite of names that read like types: the
    // address of a nested type could not be taken. The methods are registered beside the fields
    // through the same chain, each as a pointer to a member of this class.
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
    // Registers fields alone; a method of this class that has to be found by name would need its
    // own Method line.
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

    // The chain ends after the base, so the registry gets a name and a base for this class and no
    // member of its own.
    TypeRegistry::Component<Box3DController>("Box3DController").Base<engine::Behaviour>();
    TypeRegistry::Component<Counterfinal>("Counterfinal")
        .Base<engine::Behaviour>()
        .Field("Rct", &Counterfinal::Rct);
    // Both method names also appear in the registration of PersonageHero. The entries are
    // independent, each bound to the member of its own class, so a rename in one place does not
    // carry over to the other.
    TypeRegistry::Component<CloseAnimationEvent>("CloseAnimationEvent")
        .Base<engine::Behaviour>()
        .Method("SetIdleState", &CloseAnimationEvent::SetIdleState)
        .Method("SetMoovingState", &CloseAnimationEvent::SetMoovingState);
}

// Shared registration for generators that have the same four spawn members under the same names.
// The member pointer types are spelled out with T as the owner: if a member is inherited,
// &T::spike has the type of the class that declares it, and the cast turns it into a pointer to a
// member of T. The cast also checks the member's type, so a class whose spike is not a Ref to a
// GameObject does not compile.
template <class T> void RegisterBombGenerator(const char* name) {
    using Point = engine::Ref<engine::Transform> T::*;
    using Object = engine::Ref<engine::GameObject> T::*;
    // The builder's type depends on T, so the word template is needed before Base; without it the
    // following angle bracket would be read as a less-than sign.
    engine::TypeRegistry::Component<T>(name)
        .template Base<CityGenerator>()
        .Field("spikePosSky", static_cast<Point>(&T::spikePosSky))
        .Field("spikePosMonster", static_cast<Point>(&T::spikePosMonster))
        .Field("spike", static_cast<Object>(&T::spike))
        .Field("spikeBall", static_cast<Object>(&T::spikeBall));
}

void RegisterGeneratorTypes() {
    using engine::TypeRegistry;
    using G = CityGenerator;
    // The generators below name this class as their base and list only what they add, so a field
    // or method common to them belongs in this chain. Putting it here once avoids repeating it in
    // each derived registration.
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

    using Fl = Playground_sity_flower;
    // Has the four members that RegisterBombGenerator covers and two pole positions besides, so
    // its chain is written out in full. A change to the shared four in the template does not reach
    // this class.
    TypeRegistry::Component<Fl>("Playground_sity_flower")
        .Base<G>()
        .Field("spikePosSky", &Fl::spikePosSky)
        .Field("spikePosMonster", &Fl::spikePosMonster)
        .Field("polePosStart", &Fl::polePosStart)
        .Field("polePosEnd", &Fl::polePosEnd)
        .Field("spike", &Fl::spike)
        .Field("spikeBall", &Fl::spikeBall);
    using Br = Playground_sity_brown;
    // Its two positions are called bombPosSky and bombPosMonster, while RegisterBombGenerator asks
    // for spikePosSky and spikePosMonster. The template would not compile for this class, hence
    // the separate chain.
    TypeRegistry::Component<Br>("Playground_sity_brown")
        .Base<G>()
        .Field("bombPosSky", &Br::bombPosSky)
        .Field("bombPosMonster", &Br::bombPosMonster)
        .Field("spike", &Br::spike)
        .Field("spikeBall", &Br::spikeBall);
    // The name is passed as text because the template does not derive it from T. The type argument
    // and the string have to be kept in step by hand.
    RegisterBombGenerator<Playground_sity_orange>("Playground_sity_orange");
    RegisterBombGenerator<Playground_sity_slug>("Playground_sity_slug");
    using Os = Playground_sity_osa;
    TypeRegistry::Component<Os>("Playground_sity_osa")
        .Base<G>()
        .Field("smallOsaPoses", &Os::smallOsaPoses)
        .Field("smallOsa", &Os::smallOsa);
    using Ce = Playground_sity_clesh;
    TypeRegistry::Component<Ce>("Playground_sity_clesh")
        .Base<G>()
        .Field("EggTemplate", &Ce::EggTemplate)
        .Field("eggPos", &Ce::eggPos);
    using Sm = Playground_sity_slime;
    // Registers two methods of its own next to its fields; the generator methods registered for
    // CityGenerator are not repeated.
    TypeRegistry::Component<Sm>("Playground_sity_slime")
        .Base<G>()
        .Field("posLamp", &Sm::posLamp)
        .Field("posSky", &Sm::posSky)
        .Field("posMonster", &Sm::posMonster)
        .Field("lampPostSlime", &Sm::lampPostSlime)
        .Field("lampPostFree", &Sm::lampPostFree)
        .Field("smallBall", &Sm::smallBall)
        .Field("largeBall", &Sm::largeBall)
        .Field("canCreateLampPost", &Sm::canCreateLampPost)
        .Method("GenerateLampPosts", &Sm::GenerateLampPosts)
        .Method("ChangeCreateLampPostPossibility", &Sm::ChangeCreateLampPostPossibility);
    using Cl = Playground_sity_cloud;
    TypeRegistry::Component<Cl>("Playground_sity_cloud")
        .Base<G>()
        .Field("strikePoses", &Cl::strikePoses)
        .Field("strikeBallStopPos", &Cl::strikeBallStopPos)
        .Field("strike", &Cl::strike)
        .Field("strikeBall", &Cl::strikeBall);
}

void RegisterMissileTypes() {
    using engine::TypeRegistry;
    using M = CityMissile;
    // Base entry for the missiles below. The four that follow it add no member and differ in the
    // registry by name alone, while LittleOsa_controller and Strike_ball_controller extend it with
    // fields of their own.
    TypeRegistry::Component<M>("CityMissile")
        .Base<engine::Behaviour>()
        .Field("transf", &M::transf)
        .Field("posSplash", &M::posSplash)
        .Field("rb", &M::rb)
        .Field("col", &M::col)
        .Field("splash", &M::splash)
        .Field("ground", &M::ground);
    TypeRegistry::Component<Spike_controller>("Spike_controller").Base<M>();
    TypeRegistry::Component<Orange_bomb_controller>("Orange_bomb_controller").Base<M>();
    TypeRegistry::Component<Slug_bomb_controller>("Slug_bomb_controller").Base<M>();
    TypeRegistry::Component<BrownBomb_controller>("BrownBomb_controller").Base<M>();
    using Lo = LittleOsa_controller;
    // Here rotate is registered as a field and Attack as a method, so the two names go through
    // different calls; moving one to the other call would not match the kind of member.
    TypeRegistry::Component<Lo>("LittleOsa_controller")
        .Base<M>()
        .Field("poses", &Lo::poses)
        .Field("body", &Lo::body)
        .Field("lastPos", &Lo::lastPos)
        .Field("player", &Lo::player)
        .Field("canMove", &Lo::canMove)
        .Field("rotate", &Lo::rotate)
        .Method("Attack", &Lo::Attack);
    using S = Strike_ball_controller;
    // S stands for Strike_ball_controller in this function, whereas in RegisterPlaygroundTypes it
    // stands for ShotInBossPlayground.
    TypeRegistry::Component<S>("Strike_ball_controller")
        .Base<M>()
        .Field("animator", &S::animator)
        .Field("maxVal", &S::maxVal)
        .Field("minVal", &S::minVal);
}

void RegisterFigureTypes() {
    using engine::TypeRegistry;
    using A = ABoss_playground_city_controller;
    // Common entry for the figures: eight classes below name it as their base without adding a
    // member. A field added to this class needs one line here and none in those eight.
    TypeRegistry::Component<A>("ABoss_playground_city_controller")
        .Base<engine::Behaviour>()
        .Field("animator", &A::animator)
        .Field("transf", &A::transf)
        .Field("subscribed", &A::subscribed)
        .Field("isRunning", &A::isRunning)
        .Field("finish", &A::finish)
        .Method("Idle", &A::Idle);
    TypeRegistry::Component<Flower_monster_controller>("Flower_monster_controller").Base<A>();
    TypeRegistry::Component<Clesh_monster_controller>("Clesh_monster_controller").Base<A>();
    TypeRegistry::Component<CloudMonster_controller>("CloudMonster_controller").Base<A>();
    TypeRegistry::Component<Brown_monster_controller>("Brown_monster_controller").Base<A>();
    TypeRegistry::Component<Orange_monster_controller>("Orange_monster_controller").Base<A>();
    TypeRegistry::Component<Osa_monster_controller>("Osa_monster_controller").Base<A>();
    TypeRegistry::Component<Slug_monster_controller>("Slug_monster_controller").Base<A>();
    TypeRegistry::Component<TornadoConroll>("TornadoConroll").Base<A>();
    using Sl = Slime_monster_controller;
    // Registered directly on engine::Behaviour, unlike the other monsters, so nothing listed for
    // ABoss_playground_city_controller is tied to it. Members it needs have to be listed in this
    // chain.
    TypeRegistry::Component<Sl>("Slime_monster_controller")
        .Base<engine::Behaviour>()
        .Field("startPosBall", &Sl::startPosBall)
        .Field("ball", &Sl::ball);
}

// Registers the members that a class takes from ParalaxDriver as if they were its own.
// ParalaxDriver gets no entry here, and the base given to the registry is engine::Behaviour. Each
// pointer starts as a pointer to a member of ParalaxDriver and is cast to one of T, which the
// language allows only while ParalaxDriver is an accessible, unambiguous and non-virtual base of
// T. A new driver field needs one line here to reach both callers.
template <class T> engine::TypeBuilder<T> RegisterDriver(const char* name) {
    using D = ParalaxDriver;
    using Cam = engine::Ref<engine::Camera> T::*;
    using Tr = engine::Ref<engine::Transform> T::*;
    using Plans = std::vector<engine::Ref<ParalaxPlan>> T::*;
    using V2 = engine::Vector2 T::*;
    using V3 = engine::Vector3 T::*;
    using F = float T::*;
    // The builder made by Component lives until the end of this expression, so the chain's result
    // is moved into the returned object rather than handed out by reference. The caller can then
    // go on chaining.
    return std::move(engine::TypeRegistry::Component<T>(name)
                         .template Base<engine::Behaviour>()
                         .Field("Cam", static_cast<Cam>(&D::Cam))
                         .Field("ActionCamT", static_cast<Tr>(&D::ActionCamT))
                         .Field("Paralaxers", static_cast<Plans>(&D::Paralaxers))
                         .Field("Shift", static_cast<V2>(&D::Shift))
                         .Field("CamPos", static_cast<F>(&D::CamPos))
                         .Field("LastCamPos", static_cast<F>(&D::LastCamPos))
                         .Field("tmpV3", static_cast<V3>(&D::tmpV3))
                         .Field("Movespeed", static_cast<F>(&D::Movespeed)));
}

void RegisterSceneryTypes() {
    using engine::TypeRegistry;
    using B = ParalaxBackground;
    // The chain continues on the builder returned by RegisterDriver, so the shared driver fields
    // come first and the ones below are added to the same entry.
    RegisterDriver<B>("ParalaxBackground")
        .Field("Clouds", &B::Clouds)
        .Field("goBack", &B::goBack)
        .Field("Sky", &B::Sky)
        .Field("BlueSky", &B::BlueSky)
        .Field("canMoove", &B::canMoove)
        .Method("Stop", &B::Stop)
        .Method("Go", &B::Go)
        .Method("Release", &B::Release);
    // Adds a single method to the shared driver fields; Stop and Go are registered for
    // ParalaxBackground and not for this class.
    RegisterDriver<ParalaxBackgroundRoad>("ParalaxBackgroundRoad")
        .Method("Release", &ParalaxBackgroundRoad::Release);

    using P = ParalaxPlan;
    // ParalaxPlanDecorated names this class as its base further down, so a field common to plain
    // and decorated plans belongs here.
    TypeRegistry::Component<P>("ParalaxPlan")
        .Base<engine::Behaviour>()
        .Field("secondPlanParalax", &P::secondPlanParalax)
        .Field("y_max_shift", &P::y_max_shift)
        .Field("backChangeInteval", &P::backChangeInteval)
        .Field("SpriteShift", &P::SpriteShift)
        .Field("Overlap", &P::Overlap)
        .Field("LeftBound", &P::LeftBound)
        .Field("ScreenHalfWidth", &P::ScreenHalfWidth)
        .Field("ActiveBackground", &P::ActiveBackground)
        .Field("ActiveSprite", &P::ActiveSprite)
        .Field("Sprites", &P::Sprites)
        .Field("BackgroundGroup", &P::BackgroundGroup)
        .Field("Offset", &P::Offset)
        .Field("BacksT", &P::BacksT)
        .Field("BacksSR", &P::BacksSR)
        .Field("tmpV3", &P::tmpV3)
        .Field("Decor", &P::Decor);
    using PD = ParalaxPlanDecorated;
    // Nested structs are registered as records, without a base. The dotted name, outer class then
    // struct, is typed by hand, so renaming either one in C++ does not change it. The three
    // records come before the component that encloses them.
    TypeRegistry::Record<PD::BackDecorPos>("ParalaxPlanDecorated.BackDecorPos")
        .Field("Positions", &PD::BackDecorPos::Positions);
    TypeRegistry::Record<PD::BackDecorFixedPos>("ParalaxPlanDecorated.BackDecorFixedPos")
        .Field("Pos", &PD::BackDecorFixedPos::Pos)
        .Field("Templates", &PD::BackDecorFixedPos::Templates);
    TypeRegistry::Record<PD::BackDecorFixed>("ParalaxPlanDecorated.BackDecorFixed")
        .Field("ActiveSprite", &PD::BackDecorFixed::ActiveSprite)
        .Field("Data", &PD::BackDecorFixed::Data);
    // DecorationWeights and DecorationWeights2 are two separate members, as are DecFixedTemplates
    // and DecFixedChance; registration links none of them, so any agreement in length or meaning
    // has to be kept elsewhere.
    TypeRegistry::Component<PD>("ParalaxPlanDecorated")
        .Base<P>()
        .Field("dec_z_offset", &PD::dec_z_offset)
        .Field("DecorationTemplates", &PD::DecorationTemplates)
        .Field("DecorationWeights", &PD::DecorationWeights)
        .Field("DecorationWeights2", &PD::DecorationWeights2)
        .Field("emptyDecorationChance", &PD::emptyDecorationChance)
        .Field("BackgroundDecPos", &PD::BackgroundDecPos)
        .Field("DecFixedTemplates", &PD::DecFixedTemplates)
        .Field("DecFixedChance", &PD::DecFixedChance);
    TypeRegistry::Component<ParalaxGroup>("ParalaxGroup")
        .Base<engine::Behaviour>()
        .Field("Paralaxers", &ParalaxGroup::Paralaxers);
    using SC = ParalaxSpeedController;
    TypeRegistry::Component<SC>("ParalaxSpeedController")
        .Base<engine::Behaviour>()
        .Field("ParalaxBack", &SC::ParalaxBack)
        .Field("backSpeed", &SC::backSpeed)
        .Field("fastSpeed", &SC::fastSpeed)
        .Field("normalSpeed", &SC::normalSpeed);
    using PS = ParallaxScrollingBackground;
    // Follows the same pattern as the decorated plan: the nested struct is entered under its
    // dotted name first, then the component with its layers field.
    TypeRegistry::Record<PS::PSBElement>("ParallaxScrollingBackground.PSBElement")
        .Field("layer", &PS::PSBElement::layer)
        .Field("tileSize", &PS::PSBElement::tileSize)
        .Field("speedRatio", &PS::PSBElement::speedRatio)
        .Field("startPos", &PS::PSBElement::startPos);
    TypeRegistry::Component<PS>("ParallaxScrollingBackground")
        .Base<engine::Behaviour>()
        .Field("parallaxAllowed", &PS::parallaxAllowed)
        .Field("scrollSpeed", &PS::scrollSpeed)
        .Field("layers", &PS::layers);

    using C = CloudsControler;
    // The minimum and maximum values are registered as independent fields. Nothing in this chain
    // keeps min_a below max_a or orders the other pairs, so such a rule has to hold where the
    // values are set or used.
    TypeRegistry::Component<C>("CloudsControler")
        .Base<engine::Behaviour>()
        .Field("Cam", &C::Cam)
        .Field("ActionCamera", &C::ActionCamera)
        .Field("GeneralLight", &C::GeneralLight)
        .Field("ParentObj", &C::ParentObj)
        .Field("CloudTemplates", &C::CloudTemplates)
        .Field("CloudsCount", &C::CloudsCount)
        .Field("min_a", &C::min_a)
        .Field("max_a", &C::max_a)
        .Field("min_velocity", &C::min_velocity)
        .Field("max_velocity", &C::max_velocity)
        .Field("min_y", &C::min_y)
        .Field("max_y", &C::max_y)
        .Field("left_margin", &C::left_margin)
        .Field("right_margin", &C::right_margin)
        .Field("offset_range", &C::offset_range)
        .Field("Shadow", &C::Shadow)
        .Field("CloudsScale", &C::CloudsScale)
        .Field("CloudsColor", &C::CloudsColor);
    using T = ThunderController;
    // T is an alias for ThunderController here, not a template parameter as in the two helper
    // templates above.
    TypeRegistry::Component<T>("ThunderController")
        .Base<engine::Behaviour>()
        .Field("GeneralLight", &T::GeneralLight)
        .Field("Thunderbolts", &T::Thunderbolts)
        .Field("ThunderChance", &T::ThunderChance)
        .Method("SpawnThunder", &T::SpawnThunder);
    using L = CloudLevitateScr;
    TypeRegistry::Component<L>("CloudLevitateScr")
        .Base<engine::Behaviour>()
        .Field("time", &L::time)
        .Field("factor1", &L::factor1)
        .Field("factor2", &L::factor2)
        .Field("divForse", &L::divForse)
        .Field("Plane", &L::Plane);
    TypeRegistry::Component<GroundRotate>("GroundRotate")
        .Base<engine::Behaviour>()
        .Field("localTransform", &GroundRotate::localTransform);
}

} // namespace

// Entry point for the level types. The local functions have internal linkage, so code outside can
// reach them only through this call, and a new group takes effect only once it is called from
// here.
void RegisterLevelTypes() {
    // Only the address matters: it is a unique key that stays the same for the whole run, and the
    // value 0 is not read here. It has to stay static, because a plain local could have another
    // address on the next call.
    static const char once = 0;
    // A repeated call within the same start returns before any registration, which also skips the
    // game and travel types below.
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    // The game types go first and the level groups follow. A class has to stay in a single group,
    // since each group runs once per pass and a second entry would register the same name again.
    RegisterGameTypes();
    RegisterPlaygroundTypes();
    RegisterGeneratorTypes();
    RegisterMissileTypes();
    RegisterFigureTypes();
    RegisterSceneryTypes();
    RegisterTravelTypes();
}
