// The fight monsters' rows: sounds, animations, throws and streams of each monster.
//
// What a fight scene gives its monster (every component also takes the monster base's fields:
// TemplateBulletName1/2, whose names are the shot pools' names, animator, start_pos, indexStream 20,
// indexBullet 80; optional stateAnimator with a "GoEnd" trigger on the figure). Pools live under the
// "MainPool" root. Skeleton animations are named exactly as below (case matters).
//
// LavaMonster_fight_controller "Fight_Meteor": startPosStream; templates 1/2; pool "FireStream";
//   anims reaction attack idel2 hit huk_superhit talk idel walk; sounds mt_fly FireShoot-remade;
//   roar "big monster3".
// WaterMonst_fight_controller "Fight_Water": posForBullet (throws), start_pos (stream); template 2;
//   pool "WaterStream"; anims reaction attack idel2 hit huk_superhit talk idel walk; sounds "sliz 2"
//   wt_water_loop; roar "big monster7". First roll 2 s. GoStream() callable from the scene.
// SpiderMonster_fight_controller "Fight_Spider": web (inactive scene object with Web, its child with
//   webMoved, a collider and a kinematic body, and an Animator that sweeps it to the hero when shown);
//   templates 1/2; anims hit talk idel walk; sounds payk pautina "pautina 2"; roar "big monster5".
// TornadoMonster_fight_controller "Fight_Tornado": startPosStream, helpSource (AudioSource); templates
//   1/2; pool "StandStormCollision"; anims reaction attack idel2 hit huk_superhit talk idel walk; sounds
//   "tornado 2" "tornado 5"; roar "big monster6".
// CloudMonster_fight_controller "Fight_Cloud": startPosStream (lightning), cloud (inactive small-cloud
//   object with C_SmallCloud and a collider), startCloudSmallPos, stopCloudSmallPos; Fight_Controller
//   weather; templates 1/2; pools "Lighting" "Hit_Electric"; anims reaction hit huk_superhit talk idel
//   walk; sounds throu_electric-remade; roar "big monster1". Rolls every 3 s.
// SlimeMonster_fight_controller "Fight_Slime": startPosStream; template 1; pool "SlimeStream"; anims
//   reaction attack idel2 hit huk_superhit talk idel walk; sounds slime wt_water_loop; roar "big monster4".
// FlowerMonster_fight_controller "Fight_Flower": strip (inactive vine object with C_StripMove, a trigger
//   collider and a kinematic body, placed where the vine starts; its endPos a scene point); template 1;
//   pool "SpikyExplosion"; anims reaction hit huk_superhit talk idel walk; sounds "sliz 3" polzet
//   "vzriv 2"; roar "big monster2".
// CleshMonster_fight_controller "Fight_Clesh": startPosStream; template 1; pool "OsaStream"; anims
//   Klesh_Agr attack Idle_2 hit hit_superhuk Idle_1 Klesh_Run_Forw; sounds "sliz 3" wt_water_loop;
//   roar "big monster2".
// OsaMonster_fight_controller "Fight_Osa": startPosStream; template 1; pool "OsaStream"; anims
//   "M_muha plyuet5" attack idel hit hit_superhuk "muha beg k"; sounds "sliz 3" wt_water_loop;
//   roar "big monster2".
// StoneMonster_fight_controller "Fight_Stone": startPosStream; templates 1/2; pool "FireStream"; anims
//   ataka2 ataka3 idle hit_1 hit_2 idle_talk poxodka; sounds mt_fly FireShoot-remade; roar "big monster3".
// BrownMonster_fight_controller "Fight_Brown": startPosStream; template 1; pool "OsaStream"; anims
//   Ataka_1 Ataka_2.2 Idle hit_1 hit Idle_talk Poxodka; sounds "sliz 3" wt_water_loop; roar "big monster2".
// SlugMonster_fight_controller "Fight_Slug": startPosStream; template 1; pool "SlugStream"; anims ataka
//   ataka2 idle hit hit_2 idle_talk poxodka; sounds "sliz 3" wt_water_loop; roar "big monster2".
// RobotMonster_fight_controller "Fight_Robot": startPosStream; templates 1/2; pool "SmokeStream"; anims
//   ataka2 ataka idle hit hit_2 idle_talk poxodka; sounds mt_fly FireShoot-remade; roar "big monster3".
// OrangeMonster_fight_controller "Fight_Orange": startPosStream; template 1; pool "OrangeStream"; anims
//   ataka ataka1 idle hit hit2 idle_talk welk; sounds "sliz 3" wt_water_loop; roar "big monster2".
//
// Fields read by no step (declared for the scenes): particle, ParentStream, startRotat (lava, stone,
// robot); tornado, parent (tornado); splash (slime, slug, clesh, brown, orange, osa, flower, spider);
// positionSplash, go (slug, clesh, brown, orange, osa, flower; positionSplash also spider); startPosStip
// (flower); GeneralLight (cloud); particle (water).
#include "fights/boss_fight/MonsterFightFamily.h"

namespace {

using B = Bosses;
using S = MonsterStream;
using T = MonsterTemplates;
using K = MonsterKindLog;

constexpr std::array<MonsterThrow, 3> kLavaThrows{{{900, {-1200, 0}}, {0, {-1600, 0}}, {500, {-1200, -120}}}};
constexpr std::array<MonsterThrow, 3> kSpitThrows{{{100, {-900, 0}}, {700, {-900, 0}}, {700, {-700, -210}}}};
constexpr std::array<MonsterThrow, 3> kSlimeThrows{
    {{1000, {-1000, 0}}, {700, {-1500, 0}}, {1000, {-1500, -450}}}};

const MonsterFamilyRow kRows[] = {
    {.boss = B::LavaMonster,
     .roar = "big monster3",
     .throwSound = "mt_fly",
     .throwAnimation = "reaction",
     .throws = kLavaThrows,
     .streamPool = "FireStream",
     .streamSound = "FireShoot-remade",
     .streamAnimation = "attack",
     .streamEndAnimation = "idel2"},
    {.boss = B::WaterMonster,
     .roar = "big monster7",
     .throwSound = "sliz 2",
     .throwAnimation = "reaction",
     .throws = {{{500, {-700, 0}}, {500, {-900, -270}}, {500, {-900, -90}}}},
     .streamPool = "WaterStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "attack",
     .streamEndAnimation = "idel2",
     .templates = T::Second,
     .soundOnBody = true,
     .animationOnBody = true,
     .stream = S::Immediate,
     .firstRoll = 2,
     .raiseFirst = true},
    {.boss = B::SpiderMonster,
     .roar = "big monster5",
     .throwSound = "payk",
     .throwAnimation = "",
     .throws = kSlimeThrows,
     .heavyHit = "hit",
     .kindLog = K::AboveZero,
     .stream = S::Web},
    {.boss = B::TornadoMonster,
     .roar = "big monster6",
     .throwSound = "",
     .throwAnimation = "reaction",
     .throws = {{{900, {-1000, 0}}, {500, {-1100, 0}}, {600, {-1100, -110}}}},
     .streamPool = "StandStormCollision",
     .streamSound = "tornado 5",
     .streamAnimation = "attack",
     .streamEndAnimation = "idel2",
     .returnFirst = true},
    {.boss = B::CloudMonster,
     .roar = "big monster1",
     .throwSound = "throu_electric-remade",
     .throwAnimation = "reaction",
     .throws = {{{900, {-400, 0}}, {1100, {-700, -560}}, {700, {-700, -210}}}},
     .streamPool = "Lighting",
     .soundOnBody = true,
     .stream = S::SmallCloud,
     .rollPeriod = 3,
     .logsEndings = true},
    {.boss = B::SlimeMonster,
     .roar = "big monster4",
     .throwSound = "slime",
     .throwAnimation = "reaction",
     .throws = kSlimeThrows,
     .streamPool = "SlimeStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "attack",
     .streamEndAnimation = "idel2",
     .templates = T::First,
     .kindLog = K::AboveZero,
     .stream = S::Immediate},
    {.boss = B::FlowerMonster,
     .roar = "big monster2",
     .throwSound = "sliz 3",
     .throwAnimation = "reaction",
     .throws = kSpitThrows,
     .templates = T::First,
     .kindLog = K::AboveZero,
     .stream = S::Vine,
     .logsEndings = true},
    {.boss = B::CleshMonster,
     .roar = "big monster2",
     .throwSound = "sliz 3",
     .throwAnimation = "Klesh_Agr",
     .throws = kSpitThrows,
     .streamPool = "OsaStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "attack",
     .streamEndAnimation = "Idle_2",
     .heavyHit = "hit_superhuk",
     .talk = "Idle_1",
     .idle = "Idle_2",
     .walk = "Klesh_Run_Forw",
     .throwReturn = "Idle_2",
     .templates = T::First,
     .kindLog = K::AboveZero,
     .throwDelay = 1,
     .stream = S::Immediate,
     .logsEndings = true},
    {.boss = B::OsaMonster,
     .roar = "big monster2",
     .throwSound = "sliz 3",
     .throwAnimation = "M_muha plyuet5",
     .throws = kSpitThrows,
     .streamPool = "OsaStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "attack",
     .streamEndAnimation = "idel",
     .heavyHit = "hit_superhuk",
     .talk = "attack",
     .walk = "muha beg k",
     .throwReturn = "idel",
     .templates = T::First,
     .kindLog = K::AboveZero,
     .stream = S::Immediate,
     .logsEndings = true},
    {.boss = B::StoneMonster,
     .roar = "big monster3",
     .throwSound = "mt_fly",
     .throwAnimation = "ataka2",
     .throws = kLavaThrows,
     .streamPool = "FireStream",
     .streamSound = "FireShoot-remade",
     .streamAnimation = "ataka3",
     .streamEndAnimation = "idle",
     .hit = "hit_1",
     .heavyHit = "hit_2",
     .talk = "idle_talk",
     .idle = "idle",
     .walk = "poxodka",
     .throwReturn = "idle"},
    {.boss = B::BrownMonster,
     .roar = "big monster2",
     .throwSound = "sliz 3",
     .throwAnimation = "Ataka_1",
     .throws = kSpitThrows,
     .streamPool = "OsaStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "Ataka_2.2",
     .streamEndAnimation = "Idle",
     .hit = "hit_1",
     .heavyHit = "hit",
     .talk = "Idle_talk",
     .idle = "Idle",
     .walk = "Poxodka",
     .throwReturn = "Idle",
     .templates = T::First,
     .kindLog = K::AboveZero,
     .stream = S::Immediate,
     .logsEndings = true},
    {.boss = B::SlugMonster,
     .roar = "big monster2",
     .throwSound = "sliz 3",
     .throwAnimation = "ataka",
     .throws = kSpitThrows,
     .streamPool = "SlugStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "ataka2",
     .streamEndAnimation = "idle",
     .heavyHit = "hit_2",
     .talk = "idle_talk",
     .idle = "idle",
     .walk = "poxodka",
     .throwReturn = "idle",
     .templates = T::First,
     .kindLog = K::AboveZero,
     .throwDelay = 1,
     .stream = S::Immediate},
    {.boss = B::RobotMonster,
     .roar = "big monster3",
     .throwSound = "mt_fly",
     .throwAnimation = "ataka2",
     .throws = {{{1000, {-1500, 0}}, {1000, {-1200, 0}}, {1000, {-1300, -130}}}},
     .streamPool = "SmokeStream",
     .streamSound = "FireShoot-remade",
     .streamAnimation = "ataka",
     .streamEndAnimation = "idle",
     .heavyHit = "hit_2",
     .talk = "idle_talk",
     .idle = "idle",
     .walk = "poxodka",
     .throwReturn = "idle",
     .kindLog = K::Never},
    {.boss = B::OrangeMonster,
     .roar = "big monster2",
     .throwSound = "sliz 3",
     .throwAnimation = "ataka",
     .throws = kSpitThrows,
     .streamPool = "OrangeStream",
     .streamSound = "wt_water_loop",
     .streamAnimation = "ataka1",
     .streamEndAnimation = "idle",
     .heavyHit = "hit2",
     .talk = "idle_talk",
     .idle = "idle",
     .walk = "welk",
     .throwReturn = "idle",
     .templates = T::First,
     .kindLog = K::AboveZero,
     .throwDelay = 1,
     .stream = S::Immediate,
     .logsEndings = true},
};

} // namespace

const MonsterFamilyRow& MonsterRow(Bosses boss) {
    for (const MonsterFamilyRow& r : kRows)
        if (r.boss == boss) return r;
    return kRows[0];
}
