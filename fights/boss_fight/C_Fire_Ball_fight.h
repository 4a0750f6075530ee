#pragma once
// The iron hero's super-attack fire ball: an impulse of 110 towards the monster.
#include "fights/boss_fight/ASuperProjectile.h"

class C_Fire_Ball_fight : public ASuperProjectile {
protected:
    float impulse() const override { return 110; }
};
