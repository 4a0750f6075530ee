#pragma once
// The five costumed fight heroes: thin leaves over CostumeHeroFight, each naming its row of the costumes'
// table and playing its own super attack 2.
#include "engine/core/Transform.h"
#include "fights/boss_fight/CostumeHeroFight.h"

#include <span>
#include <vector>

/// The costumes' table, one row per costume.
std::span<const CostumeRow> CostumeTable();

class BatmanHiroFight : public CostumeHeroFight {
public:
    const CostumeRow& row() const override;
    engine::Routine Huk2Play() override;
};

class HulkHiroFight : public CostumeHeroFight {
public:
    const CostumeRow& row() const override;
    engine::Routine Huk2Play() override;
};

class IronManHiroFight : public CostumeHeroFight {
public:
    /// The boot flames.
    std::vector<engine::Ref<engine::GameObject>> footFires;
    engine::Ref<engine::Transform> leftHandPos, rightHandPos;
    engine::WaitForSeconds waiter{0.1f};

    const CostumeRow& row() const override;
    engine::Routine Huk2Play() override;
    void FootFiresActivate();
    void FootFiresDeactivate();
    /// Hides every fire ball of the scene.
    void DisableAllFire();

protected:
    void HideSuperObjects() override;

private:
    void fireFrom(const engine::Transform* hand);
};

class SpiderHiroFight : public CostumeHeroFight {
public:
    const CostumeRow& row() const override;
    engine::Routine Huk2Play() override;

public:
    void Start() override;
};

class SuperManHiroFight : public CostumeHeroFight {
public:
    /// Shown while the laser is out.
    engine::Ref<engine::GameObject> eyes;
    /// Seconds counted since the last tap.
    int timer2 = 0;
    /// Seconds after the last tap until the hit pose ends.
    int timeHit = 1;

    const CostumeRow& row() const override;
    engine::Routine Huk2Play() override;
    void Hit() override;
    void StopHit() override;
    void TearOffHuk() override;
    engine::Routine Timer();
    /// Puts the laser away and hides the eyes.
    void LateDisabledLaser();
    void OpenEyes();
};
