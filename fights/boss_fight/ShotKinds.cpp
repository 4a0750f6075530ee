/*
 * Gives each fight shot its hit sound, splash and splash lifetime from one table, and runs the
 * splash itself. A shot class only picks its row through row(); ATableShot::Splash then plays the
 * sound, takes the splash from the pool, lets placeSplash move it and schedules its removal. The
 * meteor alone also overrides the splash name, the placing and the tap sound.
 */
#include "fights/boss_fight/ShotKinds.h"

#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"

#include <array>

namespace {

// Rows must stay in the order of Kind, which indexes them: Meteor is 9, the tenth row. A row too
// few still compiles and leaves a default one at the end.
constexpr std::array<ShotKindRow, 11> kKinds = {{
    {"C_SlimeBall_fight", "slime", "SlimeCloud", 1.2f},
    {"C_SlugSpike_fight", "Space-shap-trash", "SlugCloud", 1.4f},
    {"C_SmallOsa_fight", "slime", "SlimeCloud", 1.4f},
    {"C_Sosulka_fight", "Space-shap-trash", "Smoke", 1.2f},
    {"C_Spider_bullet_fight", "Space-shap-trash", "Smoke_dark", 1.2f},
    {"C_Spike_fight", "ydar", "SlimeCloud", 1.4f},
    {"C_Strike_fight", "electric-impulse-remade", "Hit_Electric", 1.2f},
    {"C_Box_fight", "mt_boom_big", "BoxCrash", 1.4f},
    {"C_BrownSpike_fight", "Space-shap-trash", "CloudBrown", 1.4f},
    {"C_Meteor_fight", "Space-shap-trash", "meteor_blast_big", 1.2f},
    {"C_OrangeSpike_fight", "Space-shap-trash", "OrangeCloud", 1.4f},
}};

enum Kind {
    SlimeBall,
    SlugSpike,
    SmallOsa,
    Sosulka,
    SpiderBullet,
    Spike,
    Strike,
    Box,
    BrownSpike,
    Meteor,
    OrangeSpike
};

} // namespace

std::span<const ShotKindRow> ShotKindTable() {
    return kKinds;
}

void ATableShot::Splash() {
    const ShotKindRow& r = row();
    KWB::AudioController::PlaySound(std::string(r.sound), KWB::StreamGroup::FX, 1, false);
    // May give null; splash is then null too, and placing is skipped.
    engine::GameObject* obj = PoolManager::GetObject(splashName(), transform()->localPosition());
    splash = obj;
    if (obj) placeSplash(obj);
    // Scheduled even without a splash object; a slime ball waits 1.2 s, a box 1.4 s.
    Invoke("LateDestroySplash", r.delay);
}

void ATableShot::placeSplash(engine::GameObject*) {}

const ShotKindRow& C_SlimeBall_fight::row() const {
    return kKinds[SlimeBall];
}
const ShotKindRow& C_SlugSpike_fight::row() const {
    return kKinds[SlugSpike];
}
const ShotKindRow& C_SmallOsa_fight::row() const {
    return kKinds[SmallOsa];
}
const ShotKindRow& C_Sosulka_fight::row() const {
    return kKinds[Sosulka];
}
const ShotKindRow& C_Spider_bullet_fight::row() const {
    return kKinds[SpiderBullet];
}
const ShotKindRow& C_Spike_fight::row() const {
    return kKinds[Spike];
}
const ShotKindRow& C_Strike_fight::row() const {
    return kKinds[Strike];
}
const ShotKindRow& C_Box_fight::row() const {
    return kKinds[Box];
}
const ShotKindRow& C_BrownSpike_fight::row() const {
    return kKinds[BrownSpike];
}
const ShotKindRow& C_Meteor_fight::row() const {
    return kKinds[Meteor];
}
const ShotKindRow& C_OrangeSpike_fight::row() const {
    return kKinds[OrangeSpike];
}

void C_Meteor_fight::OnTapped() {
    KWB::AudioController::PlaySound("mt_fight", KWB::StreamGroup::FX, 1, false);
}

// Size is judged by the shot's own x scale, its parent's left out: 1 gives the big blast, 0.9 the
// small one.
std::string_view C_Meteor_fight::splashName() const {
    return transform()->localScale().x >= 1 ? "meteor_blast_big" : "meteor_blast_small";
}

// Replaces the local position used by Splash with the world one; under an unscaled, unrotated
// parent at x 5, local x 2 becomes 7.
void C_Meteor_fight::placeSplash(engine::GameObject* obj) {
    obj->transform()->position(transform()->position());
}
