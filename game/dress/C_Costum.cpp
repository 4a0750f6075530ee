/*
 * Activates two sleeve objects, skipping one that is not alive.
 */
#include "game/dress/C_Costum.h"

#include "engine/core/GameObject.h"

void C_Costum::EnableRucava() {
    if (rucavL.alive()) rucavL->SetActive(true);
    if (rucavR.alive()) rucavR->SetActive(true);
}
