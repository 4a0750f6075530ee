#pragma once
// The kinds of road and sky obstacles, one row each of a table: whether the kind moves by itself (to the
// left along its own x axis at `speed` units per second), how far past the screen's left edge it goes back
// to its pool, and whether its start step runs the base's (which adds the visibility return). The crow and
// the cloud find their animator in their children instead, reset their rotation and get no visibility
// return.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "levels/travel/AObsticle.h"

struct ObstacleKind {
    bool moves;
    float speed;
    float leftMargin;
    bool baseStart;
};

/// One obstacle kind of the table: its start step and its per-frame move and left-edge return.
class TableObstacle : public AObsticle {
public:
    /// World units per second of the moving kinds.
    float speed = 0;
    engine::Ref<engine::Transform> transf;

    void Move() override;

public:
    explicit TableObstacle(const ObstacleKind& kind) : speed(kind.speed), m_kind(kind) {}
    void Start() override;
    void Update() override;

private:
    const ObstacleKind& m_kind;
};

namespace travel_obstacles {
inline constexpr ObstacleKind kArrow{false, 0, 2, true};
inline constexpr ObstacleKind kBattary{false, 0, 2, true};
inline constexpr ObstacleKind kBuckler{false, 0, 2, true};
inline constexpr ObstacleKind kStatic{false, 0, 5, true};
inline constexpr ObstacleKind kEagle{false, 0, 2, true};
inline constexpr ObstacleKind kBallon{true, 3, 2, true};
inline constexpr ObstacleKind kPlane{true, 5, 2, true};
inline constexpr ObstacleKind kCrow{true, 4, 2, false};
inline constexpr ObstacleKind kFluffy{true, 4, 2, false};
/// The road puddle behaves like the arrow.
inline constexpr ObstacleKind kWater{false, 0, 2, true};
} // namespace travel_obstacles

#define TRAVEL_OBSTACLE(Name, Kind)                                                                          \
    class Name : public TableObstacle {                                                                      \
    public:                                                                                                  \
        Name() : TableObstacle(travel_obstacles::Kind) {}                                                    \
    };
TRAVEL_OBSTACLE(ArrowController, kArrow)
TRAVEL_OBSTACLE(BattaryController, kBattary)
TRAVEL_OBSTACLE(BucklerController, kBuckler)
TRAVEL_OBSTACLE(StaticObstacleController, kStatic)
TRAVEL_OBSTACLE(EagleController, kEagle)
TRAVEL_OBSTACLE(BallonController, kBallon)
TRAVEL_OBSTACLE(PlaneController, kPlane)
TRAVEL_OBSTACLE(WaterController, kWater)
#undef TRAVEL_OBSTACLE

/// A crow of the sky level: "Bump" on its animator when the vehicle touches it.
class CrowController : public TableObstacle {
public:
    engine::Ref<engine::Animator> animBird;

    CrowController() : TableObstacle(travel_obstacles::kCrow) {}
    void Bump();
    /// Resets the rotation of its first child, then back to the pool.
    void Destroy() override;

public:
    void Start() override;
};

/// A cloud of the sky level with a sound of its own, started on each hand-out unless the effects group is
/// muted and stopped whenever it goes back to its pool.
class FluffyController : public TableObstacle {
public:
    engine::Ref<engine::Animator> animCloud;
    engine::Ref<engine::AudioSource> mainSource;

    FluffyController() : TableObstacle(travel_obstacles::kFluffy) {}
    /// Nothing calls it.
    void Bump();
    void Destroy() override;

public:
    void Start() override;
    void OnEnable() override;
};
