#pragma once
// The five vehicles, one per costume: two cars of the road level and three planes of the sky level and the
// road cut-scene. What differs between them is a row of one table (animation names, positions, which steps
// they have); the finishing moves are told once on VehicleController.
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/travel/AHeroRoadController.h"

#include <optional>

struct VehicleKind {
    bool plane;        ///< no steering in the cut-scene, hides the shadow, no lane sorting
    bool laneSorting;  ///< the cars
    bool twoSkeletons; ///< a vehicle skeleton beside the hero's (all but the super plane)
    const char* idle;
    const char* goDown;         ///< null: none
    const char* stop;           ///< null: none
    const char* hole;           ///< null: none
    float finishY;              ///< MoveOnFinishPos target y (cars)
    const char* first;          ///< Jump's and Atack's first vehicle animation
    const char* attackLoop;     ///< Atack's loop after it (on the hero skeleton for the super plane)
    float attackLeft;           ///< Atack's x target past the screen's left edge
    const char* emptyJump;      ///< the empty vehicle in Jump and AtackDubler
    const char* emptyDubler;    ///< the empty vehicle in RunDubler
    engine::Vector3 heroJump;   ///< the hero's local position after Jump
    engine::Vector3 heroDubler; ///< the hero's local position in RunDubler
};

class VehicleController : public AHeroRoadController {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimatorPlane;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimatorHero;
    engine::Ref<engine::Rigidbody2D> rb;

    const VehicleKind& kind() const { return m_kind; }

    void MoveOnFinishPos() override;
    void Jump(engine::Transform* parrentForPlane) override;
    void Atack() override;
    void RunDubler(engine::Transform* parrentForPlane) override;
    void AtackDubler() override;
    void GoDown() override;
    void StopMoveAnim() override;
    void GoMove() override;

public:
    explicit VehicleController(const VehicleKind& kind) : m_kind(kind) {}
    void Start() override;
    bool isPlane() const override { return m_kind.plane; }
    engine::Rigidbody2D* body() const override { return rb.get(); }

    static void Play(engine::SkeletonAnimation* s, const char* name, bool loop);
    void hideShadow();
    /// The empty vehicle stays under `p` while the hero runs on from `heroAt`.
    void leaveVehicle(engine::Transform* p, const char* empty, engine::Vector3 heroAt);
    /// Both attacks: the background stops and the vehicle drives to the screen's left edge + `left` in 2 s.
    void driveToAttack(float left);

private:
    const VehicleKind& m_kind;
};

/// The cars: lane sorting of the two renderers and the hole and knock reactions.
class RoadCarController : public VehicleController {
public:
    engine::Ref<engine::SkeletonAnimation> plane;
    engine::Ref<engine::SkeletonAnimation> hero;

    /// Sorting order of both renderers from the car's height. From `topLaneFrom` up (a road with a lane above
    /// the second) the car rides between the top two lanes' cars.
    static int LaneOrder(float y, int current, float topLaneFrom = kNoTopLane);
    static constexpr float kNoTopLane = 1e9f;

    void OnHole(engine::Collision2D& c) override;
    void OnBuckler(engine::Collision2D& c) override;
    void OnWheel(engine::Collision2D& c) override;

public:
    using VehicleController::VehicleController;
    void OnSteer() override;

private:
    void knocked();
    float topLaneFrom();

    std::optional<float> m_topLaneFrom;
};

namespace travel_vehicles {
inline constexpr VehicleKind kBatmobile{false,
                                        true,
                                        true,
                                        "batmobile_idle",
                                        nullptr,
                                        "batmobile_stop",
                                        "batmobile_in_hole",
                                        0.1f,
                                        "batmobile_1(1)",
                                        "batmobile_at(1)",
                                        5,
                                        "batmobile_stop_empty",
                                        "batmobile_stop_empty",
                                        {1.02f, -2.19f, 0},
                                        {1.02f, -2.19f, 0}};
inline constexpr VehicleKind kHulkMobile{false,
                                         true,
                                         true,
                                         "hulk_mobile_idle",
                                         nullptr,
                                         "hulk_mobile_stop",
                                         "hulk_mobile_in_hole",
                                         0.6f,
                                         "hulk_mobile_3",
                                         "hulk_mobile_at(1)",
                                         5,
                                         "hulk_mobile_stop_empty",
                                         "hulk_mobile_stop_empty",
                                         {2, -3, 0},
                                         {2, -3, 0}};
inline constexpr VehicleKind kIronPlane{true,
                                        false,
                                        true,
                                        "iron_plane_idle",
                                        "iron_plane_fly_down",
                                        "iron_stop",
                                        nullptr,
                                        0,
                                        "iron_1",
                                        "iron_at",
                                        5,
                                        "iron_stop_emty",
                                        "iron_stop_emty",
                                        {0.78f, -2.24f, 0},
                                        {1.02f, -2.19f, 0}};
inline constexpr VehicleKind kSpiderPlane{true,
                                          false,
                                          true,
                                          "spider_hover_idle",
                                          "spider_fly_down",
                                          "spider_stop",
                                          nullptr,
                                          0,
                                          "spider_1(1)",
                                          "spider_At2(1)",
                                          5,
                                          "spider_stop_emty",
                                          "spider_stop_empty",
                                          {2.41f, -0.95f, 0},
                                          {1.02f, -2.19f, 0}};
inline constexpr VehicleKind kSuperManPlane{true,    false,   false,   "fly",   "fly_down",
                                            nullptr, nullptr, 0,       nullptr, "attack_all",
                                            6,       nullptr, nullptr, {},      {}};
} // namespace travel_vehicles

class BatmobileController : public RoadCarController {
public:
    BatmobileController() : RoadCarController(travel_vehicles::kBatmobile) {}
};
class HulkMobileController : public RoadCarController {
public:
    HulkMobileController() : RoadCarController(travel_vehicles::kHulkMobile) {}
};
class IronPlaneController : public VehicleController {
public:
    IronPlaneController() : VehicleController(travel_vehicles::kIronPlane) {}
};
class SpiderPlaneController : public VehicleController {
public:
    SpiderPlaneController() : VehicleController(travel_vehicles::kSpiderPlane) {}
};
class SuperManPlaneController : public VehicleController {
public:
    SuperManPlaneController() : VehicleController(travel_vehicles::kSuperManPlane) {}
};
