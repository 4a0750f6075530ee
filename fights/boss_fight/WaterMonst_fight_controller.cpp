/*
 * Starts throws on the row's timing in either case but screams only if the hero has not won;
 * stream rolls and GoStream both start the same "GoWater" coroutine.
 */
#include "fights/boss_fight/WaterMonst_fight_controller.h"

void WaterMonst_fight_controller::GoStream() {
    StartCoroutine("GoWater");
}

void WaterMonst_fight_controller::StartAttacks(bool heroWon) {
    if (!heroWon) StartCoroutine("MonsterScream");
    InvokeRepeating("GoBullet", row().firstRoll, row().rollPeriod);
}

bool WaterMonst_fight_controller::StreamRoll() {
    StartCoroutine("GoWater");
    return true;
}
