#include "fights/boss_fight/LavaMonster_fight_controller.h"

const MonsterFamilyRow& LavaMonster_fight_controller::row() const {
    static const MonsterFamilyRow kLava{
        Bosses::LavaMonster,
        "big monster3",
        "mt_fly",
        "reaction",
        {{{900, {-1200, 0}}, {0, {-1600, 0}}, {500, {-1200, -120}}}},
        "FireStream",
        "FireShoot-remade",
        "attack",
        "idel2",
    };
    return kLava;
}
