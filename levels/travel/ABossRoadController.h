#pragma once
// The monster figures of the road level: a looping walk while the monster peeks in at the screen's edge and,
// once it stands in view, an idle routine that plays its two idle animations in turn, each waiting for the
// length of the animation now on track 0. Every monster's names are a row of one table; the base itself
// has no walk and plays "idle" and "idle_talk".
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

struct RoadMonsterAnims {
    const char* walk; ///< null: no walk animation
    const char* idle1;
    const char* idle2;
};

class ABossRoadController : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> animator;

    ABossRoadController() : ABossRoadController(kBase) {}

    /// The walk animation on track 0, looping.
    virtual void SetWalkAnim();
    /// The idle routine of this monster.
    virtual engine::Routine RandIdleAnim();
    /// Starts the idle routine.
    void SetIdleAnim();

public:
    explicit ABossRoadController(const RoadMonsterAnims& anims) : m_anims(anims) {}

private:
    /// Plays `name` once on track 0 and answers how long to wait for it.
    float playOnce(const char* name);

    static constexpr RoadMonsterAnims kBase{nullptr, "idle", "idle_talk"};
    const RoadMonsterAnims& m_anims;
};

namespace road_monsters {
inline constexpr RoadMonsterAnims kLava{"walk", "idel2", "talk"};
inline constexpr RoadMonsterAnims kStone{"poxodka", "idle", "idle_talk"};
inline constexpr RoadMonsterAnims kSlug{"poxodka", "idle", "idle_talk"};
inline constexpr RoadMonsterAnims kClesh{"Klesh_Run_Forw", "Idle_1", "Idle_2"};
inline constexpr RoadMonsterAnims kRobot{"poxodka", "idle", "idle_talk"};
inline constexpr RoadMonsterAnims kSpider{"poxodka", "idle", "idle_talk"};
inline constexpr RoadMonsterAnims kBrown{"Poxodka", "Idle", "Idle_talk"};
inline constexpr RoadMonsterAnims kOrange{"welk", "idle", "idle_talk"};
inline constexpr RoadMonsterAnims kOsa{"muha beg k", "idel", "M_muha prezemlrnie"};
} // namespace road_monsters

#define ROAD_MONSTER(Name, Row)                                                                              \
    class Name : public ABossRoadController {                                                                \
    public:                                                                                                  \
        Name() : ABossRoadController(road_monsters::Row) {}                                                  \
    };
ROAD_MONSTER(LavaRoadController, kLava)
ROAD_MONSTER(StoneRoadController, kStone)
ROAD_MONSTER(SlugRoadController, kSlug)
ROAD_MONSTER(CleshRoadController, kClesh)
ROAD_MONSTER(RobotRoadController, kRobot)
ROAD_MONSTER(SpiderRoadController, kSpider)
ROAD_MONSTER(BrownRoadController, kBrown)
ROAD_MONSTER(OrandeRoadController, kOrange)
ROAD_MONSTER(OsaRoadController, kOsa)
#undef ROAD_MONSTER

/// A figure that plays two animations named in the scene in turn, from the scene's start while enabled.
class MonsterInRoadController : public engine::Behaviour {
public:
    float delay = 0;
    engine::Ref<engine::SkeletonAnimation> animator;
    std::string animName1, animName2;

public:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine play();
};
