#pragma once
// A tap target of the city (meteor, crater, hydrant, hatch, spider, monster, water monster, clesh egg). The
// hero asks it whether a tap is a close punch or a far hit; its first hit of either kind raises one hook, on
// which the display counts a point; every hit sends the target's own reaction to its hazard behaviour. It
// removes itself once it is 20 units left of the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "game/ObsticleHooks.h"

#include <cstdint>

class Obsticle : public engine::Behaviour, public ObsticleHooks {
public:
    enum class type : std::int32_t {
        Meteor = 0,
        Krater = 1,
        Kran = 2,
        Luk = 3,
        Spider = 4,
        Boss = 5,
        WaterBoss = 6,
        CleshEgg = 7
    };
    using Callback1 = engine::Delegate<void()>;

    inline static engine::Event<> OnBossHit;
    inline static engine::Event<> ActCloseHit;
    inline static engine::Event<> ActFarHit;
    /// Declared for the hooks' users; nothing raises it.
    inline static engine::Event<engine::Vector3> AskCloseHit;

    type Type = type::Meteor;
    bool IsHeroNear = false;
    bool CloseHit = false;
    bool isPickedUp = false;

    void SetNearMark();
    engine::Transform* GetPositionForAFarShot();
    void FarHitActionPrepare();
    void FarHitAction();
    void CloseHitAction();
    void WinAct();

public:
    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        OnBossHit.Clear();
        ActCloseHit.Clear();
        ActFarHit.Clear();
        AskCloseHit.Clear();
    });
};

ENGINE_ENUM_NAMES(Obsticle::type, {Obsticle::type::Meteor, "Meteor"}, {Obsticle::type::Krater, "Krater"},
                  {Obsticle::type::Kran, "Kran"}, {Obsticle::type::Luk, "Luk"},
                  {Obsticle::type::Spider, "Spider"}, {Obsticle::type::Boss, "Boss"},
                  {Obsticle::type::WaterBoss, "WaterBoss"}, {Obsticle::type::CleshEgg, "CleshEgg"})
