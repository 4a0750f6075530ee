/*
 * Picks the lava monster's row out of the monsters' table.
 */
#include "fights/boss_fight/LavaMonster_fight_controller.h"

const MonsterFamilyRow& LavaMonster_fight_controller::row() const {
    return MonsterRow(Bosses::LavaMonster);
}
