/*
 * Switches one sprite on or off when the event chosen at construction is raised, whether by a drop
 * or by a tap.
 */
#include "game/dress/ItemListener.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/DropPesonResiver.h"
#include "game/dress/TapablePers.h"

using Callback = engine::Delegate<void()>;

void DressSpriteListener::Start() {
    sprite = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void DressSpriteListener::OnEnable() {
    // DropPesonResiver and TapablePers each have their own set of events, so a single m_event
    // needs two subscriptions, both undone in OnDisable.
    DropPesonResiver::ShowEvent(m_event) += Callback(this, &DressSpriteListener::Apply);
    TapablePers::ShowEvent(m_event) += Callback(this, &DressSpriteListener::Apply);
}

void DressSpriteListener::OnDisable() {
    DropPesonResiver::ShowEvent(m_event) -= Callback(this, &DressSpriteListener::Apply);
    TapablePers::ShowEvent(m_event) -= Callback(this, &DressSpriteListener::Apply);
}

// Sets a fixed state and never toggles, so a repeated event changes nothing.
void DressSpriteListener::Apply() {
    // Before its first frame the sprite is looked up here.
    if (!sprite.alive()) sprite = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    if (sprite.alive()) sprite->enabled(m_show);
}
