/*
 * Brings the dress-up figure in, counts the pieces put on it and starts the closing jump. Start
 * hides the legs and launches the run; its completion raises LurraInPos and returns the animator
 * to Idle. Dropped and tapped pieces reach one shared handler, subscribed between OnEnable and
 * OnDisable, which raises a mask or body event and, at the limit, AllDressUp just before the jump.
 */
#include "game/dress/C_RacconDressControl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/DressPieces.h"
#include "game/dress/DropPesonResiver.h"
#include "game/dress/TapablePers.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

using Counted = engine::Delegate<void(std::string)>;

void C_RacconDressControl::OnEnable() {
    (void)s_reset;
    DropPesonResiver::RacconOneItemDressed += Counted(this, &C_RacconDressControl::RacconOneItemDressed);
    TapablePers::RacconOneItemDressed += Counted(this, &C_RacconDressControl::RacconOneItemDressed);
}

void C_RacconDressControl::OnDisable() {
    DropPesonResiver::RacconOneItemDressed -= Counted(this, &C_RacconDressControl::RacconOneItemDressed);
    TapablePers::RacconOneItemDressed -= Counted(this, &C_RacconDressControl::RacconOneItemDressed);
}

void C_RacconDressControl::Start() {
    racAnim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    Move();
    HideLegs();
}

void C_RacconDressControl::Trigger(const char* name) {
    if (racAnim.alive()) racAnim->SetTrigger(name);
}

void C_RacconDressControl::Move() {
    Trigger("Run");
    // With no live destination the target is the object's own position, so it runs on the spot and
    // reports arrival the same way.
    engine::Vector3 to = posDestination.alive() ? posDestination->position() : transform()->position();
    GameTweens::Join(engine::tween::Move(transform(), to, kRunSeconds))
        .WithEase(engine::tween::Ease::Linear)
        .OnComplete([self = engine::Ref<C_RacconDressControl>(this)] {
            // Raised ahead of the alive check: the event is static and needs no instance, whereas
            // the trigger does.
            LurraInPos.Raise();
            if (self.alive()) self->Trigger("Idle");
        });
}

void C_RacconDressControl::HideLegs() {
    for (auto& r : legs)
        if (r.alive()) r->enabled(false);
}

void C_RacconDressControl::RacconOneItemDressed(std::string item) {
    if (DressPieces::IsMask(item)) {
        DressMask.Raise();
    } else {
        DressBody.Raise();
        for (auto& g : legs2)
            if (g.alive()) g->SetActive(false);
    }
    // Equality makes the finish happen once: with a limit of 2, counts 1 and 3 pass by and only
    // count 2 jumps.
    if (++currentRacconItemsCount == maxInemsCountLast) {
        AllDressUp.Raise();
        SlideDown();
    }
}

void C_RacconDressControl::SlideDown() {
    C_Game_Controller* gc = C_Game_Controller::Instance();
    // For these two heroes the leg sprites hidden in Start come back before the jump; for other
    // heroes this class leaves them hidden.
    if (gc && (gc->currentHero == Heroes::SuperGorva || gc->currentHero == Heroes::GorvaBetman))
        for (auto& r : legs)
            if (r.alive()) r->enabled(true);
    Trigger("Jump");
}
