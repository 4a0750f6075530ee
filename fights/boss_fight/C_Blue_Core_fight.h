#pragma once
// The spider hero's super-attack core: an impulse of 80 towards the monster.
#include "fights/boss_fight/ASuperProjectile.h"

class C_Blue_Core_fight : public ASuperProjectile {
protected:
    float impulse() const override { return 80; }
};
