/*
 * Deactivates the web rather than destroying it, so the same object can be shown again.
 */
#include "fights/boss_fight/Web.h"

#include "engine/core/GameObject.h"

void Web::HideWeb() {
    gameObject()->SetActive(false);
}
