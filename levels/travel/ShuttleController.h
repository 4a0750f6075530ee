#pragma once
// The shuttle of the space level (tagged "Shuttle"): its health with one icon per point, the repair kit
// made at the first damage while none is out, the wreck (sparks, flame out, a 30 s drift to deathPoint, the
// level's end) and the costumed hero's hit and shot animations, one leaf per costume. Damage after the
// level's end is ignored.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

class Heal;

class ShuttleController : public engine::Behaviour {
public:
    int healthPoints = 3;
    std::vector<engine::Ref<engine::GameObject>> healthDisplayed;
    std::vector<engine::Ref<engine::ParticleSystem>> sparks;
    std::vector<engine::Ref<engine::ParticleSystem>> flameParticles;
    engine::Ref<engine::Transform> deathPoint;
    engine::Ref<Heal> heal;
    engine::Ref<engine::SkeletonAnimation> animator;
    float delay = 0;
    bool shootInProcess = false;
    bool damageInProcess = false;

    int HealthPoints() const { return healthPoints; }

    virtual void DamageAnim() {}
    virtual void ShootAnim() {}
    virtual void IdleAnim() {}

    /// A meteor hit the shuttle.
    void Damage();
    /// The repair kit was tapped: one point back, at 1 or 2 health only.
    void Heal_();

public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Plays `name` once on track 0 unless `flag` is set; IdleAnim by name after its duration.
    void playOnce(bool& flag, const char* name);
    void setIdle(const char* name, bool loop);

private:
    void showIcon(int index, bool on);
    void wreck();
};

/// Names of one costume's animations.
struct ShuttleAnims {
    const char* hit;
    const char* shot;
    const char* idle;
};

/// The iron and spider shuttles: every animation once, back to idle after the animation's duration.
class TimedShuttleController : public ShuttleController {
public:
    void DamageAnim() override { playOnce(damageInProcess, m_anims.hit); }
    void ShootAnim() override { playOnce(shootInProcess, m_anims.shot); }
    void IdleAnim() override;

protected:
    explicit TimedShuttleController(const ShuttleAnims& anims) : m_anims(anims) {}

private:
    const ShuttleAnims& m_anims;
};

namespace shuttle_anims {
inline constexpr ShuttleAnims kIron{"hit_asteroid_iron", "hit_space_iron", "iron_plane_idle"};
inline constexpr ShuttleAnims kSpider{"hit_asteroid_spider", "hit_space_spider", "spider_hover_idle"};
} // namespace shuttle_anims

class IronManShuttleController : public TimedShuttleController {
public:
    IronManShuttleController() : TimedShuttleController(shuttle_anims::kIron) {}
};

class SpiderManShuttleController : public TimedShuttleController {
public:
    SpiderManShuttleController() : TimedShuttleController(shuttle_anims::kSpider) {}
};

/// The super hero holds the looping shot pose and flies again timeHit seconds after the last shot.
class SuperManShuttleController : public ShuttleController {
public:
    int timer = 0;
    int timeHit = 1;

    void DamageAnim() override { playOnce(damageInProcess, "hit_asteroid_superhiro"); }
    void ShootAnim() override;
    void IdleAnim() override;
    engine::Routine Timer();
};
