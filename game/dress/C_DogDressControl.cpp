/*
 * Counts dressing events while enabled; the one that reaches the limit raises AllDressUp and sets
 * the animator's "Jump" flag.
 */
#include "game/dress/C_DogDressControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/dress/DropPesonResiver.h"

void C_DogDressControl::Start() {
    (void)s_reset;
    dogAnim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void C_DogDressControl::OnEnable() {
    DropPesonResiver::DogOneItemDressed += Callback(this, &C_DogDressControl::IncrementDressedItems);
}

void C_DogDressControl::OnDisable() {
    DropPesonResiver::DogOneItemDressed -= Callback(this, &C_DogDressControl::IncrementDressedItems);
}

void C_DogDressControl::IncrementDressedItems() {
    // Equality makes the finish run once: with a limit of 4, the fourth call passes and a fifth
    // returns here.
    if (++currentItemsCount != maxInemsCount) return;
    AllDressUp.Raise();
    if (dogAnim.alive()) dogAnim->SetBool("Jump", true);
}
