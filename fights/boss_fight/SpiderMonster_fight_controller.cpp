/*
 * Decides how the fight opens and how the web is shown: an undecided fight goes to the family's
 * own start, while a hero who has already won gets only the scream, with the web put away.
 */
#include "fights/boss_fight/SpiderMonster_fight_controller.h"

#include "engine/animation/Animator.h"
#include "fights/boss_fight/MonsterFightSound.h"

void SpiderMonster_fight_controller::StartAttacks(bool heroWon) {
    if (!heroWon) return MonsterFightFamily::StartAttacks(false);
    if (web) {
        web->SetActive(false);
        // The web was just deactivated, so the search must include inactive children to find its
        // animator.
        if (auto* a = web->GetComponentInChildren<engine::Animator>(true)) a->enabled(false);
    }
    StartCoroutine("MonsterScream");
}

bool SpiderMonster_fight_controller::StreamRoll() {
    if (!gameObject()->activeInHierarchy()) return true;
    if (!web) {
        Missing("the web is not set; the web is skipped");
        return true;
    }
    monster_fight::PlayFx("pautina");
    web->SetActive(true);
    return true;
}

void SpiderMonster_fight_controller::StopAllInvoke() {
    ABossFight::StopAllInvoke();
    StopCoroutine("MonsterScream");
}
