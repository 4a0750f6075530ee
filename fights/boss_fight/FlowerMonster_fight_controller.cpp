/*
 * Replaces the family's pooled stream with clones of the vine template, placed under the
 * template's own parent. A skipped vine still uses up the roll, so no spike is thrown instead.
 */
#include "fights/boss_fight/FlowerMonster_fight_controller.h"

#include "engine/core/Object.h"
#include "fights/boss_fight/MonsterFightSound.h"

bool FlowerMonster_fight_controller::StreamRoll() {
    if (!gameObject()->activeInHierarchy()) return true;
    if (!strip) {
        Missing("the vine's template is not set; the vine is skipped");
        return true;
    }
    monster_fight::PlayFx("polzet", true);
    engine::GameObject* vine = engine::Object::Instantiate(strip.get(), strip->transform()->parent());
    vine->SetActive(true);
    currentStrip = vine;
    return true;
}

void FlowerMonster_fight_controller::StopAllInvoke() {
    // Calls ABossFight directly, so the family's StopStream does not run.
    ABossFight::StopAllInvoke();
    StopCoroutine("MonsterScream");
}
