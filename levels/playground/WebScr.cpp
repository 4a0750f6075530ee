/*
 * Grows a web after a delay and removes it once it has scrolled off to the left; both classes
 * share the removal helper.
 */
#include "levels/playground/WebScr.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/GameTweens.h"

namespace {
void RemovePastLeft(engine::Component* c) {
    // With the screen's left edge at -9, the object goes once its x is below -12.
    if (c->transform()->position().x < KWB::GetScreen::left() - 3) engine::Object::Destroy(c->gameObject());
}
} // namespace

void WebScr::Start() {
    GameTweens::DelayedCall(1, this, &WebScr::Activate);
}

void WebScr::Activate() {
    engine::Ref<WebScr> self(this);
    // Starting the move from the scale's OnStart makes both run over the same half second. The
    // target is read at that moment, and without Tr the web only grows.
    GameTweens::Join(engine::tween::Scale(transform(), engine::Vector3(1, 1, 1), 0.5f).OnStart([self] {
        if (self && self->Tr)
            GameTweens::Join(engine::tween::Move(self->transform(), self->Tr->position(), 0.5f)
                                 .WithEase(engine::tween::Ease::OutQuad));
    }));
}

void WebScr::FixedUpdate() {
    RemovePastLeft(this);
}

void WebSelfDestroy::FixUpdate() {
    RemovePastLeft(this);
}
