#include "fights/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/GoFightButton.h"
#include "fights/boss_fight/SuperAttack2Button.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "levels/RegisterTypes.h"

namespace {

void RegisterBossFightTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<AuraButton>("AuraButton")
        .Base<engine::Behaviour>()
        .Method("AuraOnO", &AuraButton::AuraOnO)
        .Method("AuraOffO", &AuraButton::AuraOffO);
    TypeRegistry::Component<SuperAttackButton>("SuperAttackButton")
        .Base<engine::Behaviour>()
        .Method("SuperOn", &SuperAttackButton::SuperOn)
        .Method("SuperOff", &SuperAttackButton::SuperOff);
    TypeRegistry::Component<SuperAttack2Button>("SuperAttack2Button")
        .Base<engine::Behaviour>()
        .Method("SuperOn", &SuperAttack2Button::SuperOn)
        .Method("SuperOff", &SuperAttack2Button::SuperOff);
    TypeRegistry::Component<GoFightButton>("GoFightButton")
        .Base<engine::Behaviour>()
        .Method("Action", &GoFightButton::Action);
}

} // namespace

void RegisterFightTypes() {
    static const char once = 0;
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    RegisterLevelTypes();
    RegisterBossFightTypes();
}
