/*
 * Walks the dress-off figure to its destination when Move is called and sets the animator to Idle
 * on arrival. The leg helpers switch the listed renderers or objects, skipping dead references.
 */
#include "game/dress/C_RacconDressControlOff.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameTweens.h"

void C_RacconDressControlOff::Start() {
    (void)s_reset;
    racAnim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void C_RacconDressControlOff::Trigger(const char* name) {
    // Repeats the lookup from Start, so a Move that comes before Start still finds the animator.
    if (!racAnim.alive()) racAnim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (racAnim.alive()) racAnim->SetTrigger(name);
}

void C_RacconDressControlOff::Move() {
    // These are quaternion components, not degrees: (0, -180, 0, 0) normalizes to (0, -1, 0, 0), a
    // half turn about y. The rotation is set, not added, so a second call doesn't turn her back.
    transform()->rotation(engine::Quaternion(0, -180, 0, 0).normalized());
    Trigger("Walk");
    engine::Vector3 to = posDestination.alive() ? posDestination->position() : transform()->position();
    GameTweens::Join(engine::tween::Move(transform(), to, kWalkSeconds))
        .WithEase(engine::tween::Ease::Linear)
        .OnComplete([self = engine::Ref<C_RacconDressControlOff>(this)] {
            if (self.alive()) self->Trigger("Idle");
        });
}

void C_RacconDressControlOff::HideLegs() {
    for (auto& r : legs)
        if (r.alive()) r->enabled(false);
}

void C_RacconDressControlOff::HideLegs2() {
    for (auto& g : legs2)
        if (g.alive()) g->SetActive(false);
}

void C_RacconDressControlOff::ShowLegs() {
    for (auto& r : legs)
        if (r.alive()) r->enabled(true);
}
