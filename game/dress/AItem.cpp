/*
 * Switches a sprite on and off in answer to level events, with subscriptions that last as long as
 * the item is enabled.
 */
#include "game/dress/AItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void AItem::On_Deactivate() {
    // Only the renderer is switched, not the object, so hiding does not itself disable the item
    // and end its subscriptions.
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->enabled(false);
}

void AItem::On_Activate() {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->enabled(true);
}

void AItem::Bind(bool on) {
    auto bind = [&](OffEvent e, void (AItem::*m)()) {
        if (on)
            C_LevelControllerOff::Event(e) += C_LevelControllerOff::Callback(this, m);
        else
            C_LevelControllerOff::Event(e) -= C_LevelControllerOff::Callback(this, m);
    };
    for (OffEvent e : m_activateOn)
        bind(e, &AItem::On_Activate);
    for (OffEvent e : m_deactivateOn)
        bind(e, &AItem::On_Deactivate);
}

void AItem::OnEnable() {
    Bind(true);
}

void AItem::OnDisable() {
    Bind(false);
}
