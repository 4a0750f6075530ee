/*
 * Starts the wind sound, the scream and the repeating throws together whatever the hero's state,
 * with throw timing taken from the monster's row; on disable it releases the music group if
 * helpSource is set.
 */
#include "fights/boss_fight/TornadoMonster_fight_controller.h"

#include "framework/audio/AudioController.h"

void TornadoMonster_fight_controller::StartAttacks(bool) {
    KWB::AudioController::PlaySound("tornado 2", KWB::StreamGroup::FX, 1, true).Volume(0.2f);
    StartCoroutine("MonsterScream");
    InvokeRepeating("GoBullet", row().firstRoll, row().rollPeriod);
}

void TornadoMonster_fight_controller::OnDisable() {
    MonsterFightFamily::OnDisable();
    if (helpSource) KWB::AudioController::Release(KWB::StreamGroup::MUSIC);
}
