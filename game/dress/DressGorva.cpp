/*
 * Turns on a hero's costume renderers when the matching C_LevelControllerOff event is raised. The
 * handlers only show: one costume's event leaves the other costumes' sprites as they are.
 */
#include "game/dress/DressGorva.h"

#include "engine/render/SpriteRenderer.h"
#include "game/dress/C_LevelControllerOff.h"

using C = C_LevelControllerOff;

void DressGorva::Bind(bool on) {
    // Subscribing and unsubscribing go through one routine, so an event added to the list below is
    // covered in both directions.
    auto bind = [&](engine::Event<>& e, void (DressGorva::*m)()) {
        if (on)
            e += C::Callback(this, m);
        else
            e -= C::Callback(this, m);
    };
    bind(C::ActivateIron, &DressGorva::ShowIron);
    bind(C::ActivateHulk, &DressGorva::ShowHulk);
    bind(C::ActivateBat, &DressGorva::ShowBat);
    bind(C::ActivateSpider, &DressGorva::ShowSpider);
    bind(C::ActivateSuper, &DressGorva::ShowSuper);
}

void DressGorva::OnEnable() {
    Bind(true);
}

void DressGorva::OnDisable() {
    Bind(false);
}

void DressGorva::Show(Sprites& list, bool on) {
    for (auto& r : list)
        if (r.alive()) r->enabled(on);
}

void DressGorva::DectivateCostum() {
    for (Sprites* list : {&ironElements, &hulkElements, &spiderElements, &batElements, &superElements})
        Show(*list, false);
}
