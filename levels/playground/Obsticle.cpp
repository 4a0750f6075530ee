/*
 * Turns taps and hits on a city target into events and calls on the hazard beside it. Start sorts
 * the targets into punched and shot ones, and the hero picks his attack by that and by the near
 * mark. A far hit comes in two steps, FarHitActionPrepare at the shot and FarHitAction after a
 * delay; a punch is the single CloseHitAction.
 */
#include "levels/playground/Obsticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/ui/GetScreen.h"
#include "levels/playground/ObsticleHazard.h"
#include "levels/playground/PlaygroundController.h"

using Kind = ObsticleHazard::Kind;

void Obsticle::Start() {
    // Meteor, Kran and Spider keep CloseHit as it was set, false by default, so a tap on them is a
    // far hit at any distance.
    switch (Type) {
    case type::Krater:
    case type::Luk:
    case type::Boss:
    case type::WaterBoss:
    case type::CleshEgg:
        CloseHit = true;
        break;
    default:
        break;
    }
}

void Obsticle::FixedUpdate() {
    if (transform()->position().x < KWB::GetScreen::left() - 20) engine::Object::Destroy(gameObject());
}

void Obsticle::OnEnable() {
    PlaygroundController::LevelWon += PlaygroundController::CallBack(this, &Obsticle::WinAct);
}

void Obsticle::OnDisable() {
    PlaygroundController::LevelWon -= PlaygroundController::CallBack(this, &Obsticle::WinAct);
}

void Obsticle::WinAct() {
    if (Type != type::Boss && Type != type::WaterBoss) engine::Object::Destroy(gameObject());
}

void Obsticle::SetNearMark() {
    IsHeroNear = true;
    // A spider drops as soon as the hero comes near, with no tap.
    if (Type == type::Spider)
        if (ObsticleHazard* s = ObsticleHazard::On(this, Kind::Spider)) s->Fall();
}

engine::Transform* Obsticle::GetPositionForAFarShot() {
    ObsticleHazard* h = nullptr;
    if (Type == type::Kran) h = ObsticleHazard::On(this, Kind::Kran);
    if (Type == type::Spider) h = ObsticleHazard::On(this, Kind::Spider);
    if (h)
        if (engine::Transform* t = h->GetFarShootPos()) return t;
    return transform();
}

void Obsticle::FarHitActionPrepare() {
    // CloseHitAction shares this flag, so a target scores once even if it is shot first and
    // punched later.
    if (!isPickedUp) {
        isPickedUp = true;
        if (engine::Transform* aim = GetPositionForAFarShot()) AskFarHit.Raise(aim->position());
        ActFarHit.Raise();
    }
    if (Type == type::Kran)
        if (ObsticleHazard* k = ObsticleHazard::On(this, Kind::Kran)) k->Prepare();
}

void Obsticle::FarHitAction() {
    if (Type == type::Kran)
        if (ObsticleHazard* k = ObsticleHazard::On(this, Kind::Kran)) k->Close();
    if (Type == type::Spider)
        if (ObsticleHazard* s = ObsticleHazard::On(this, Kind::Spider)) s->Fall();
}

void Obsticle::CloseHitAction() {
    if (!isPickedUp) {
        isPickedUp = true;
        ActCloseHit.Raise();
    }
    ObsticleHazard* h = nullptr;
    switch (Type) {
    case type::Meteor:
        break;
    case type::Krater:
        if ((h = ObsticleHazard::On(this, Kind::Krater))) h->Explode();
        break;
    case type::Kran:
        if ((h = ObsticleHazard::On(this, Kind::Kran))) h->Close();
        break;
    case type::Luk:
        if ((h = ObsticleHazard::On(this, Kind::Luk))) h->Close();
        break;
    case type::Spider:
        if ((h = ObsticleHazard::On(this, Kind::Spider)) && h->isBig()) h->CrashSpider();
        break;
    case type::Boss:
        // A boss answers through a Krater hazard, and OnBossHit is raised for each punch, unlike
        // the scoring event above.
        if ((h = ObsticleHazard::On(this, Kind::Krater))) h->Explode();
        OnBossHit.Raise();
        break;
    case type::WaterBoss:
        // With the collider off a tap no longer finds this target, so it takes one punch until
        // something enables it again.
        if (auto* c = GetComponent<engine::Collider2D>()) c->enabled(false);
        OnBossHit.Raise();
        break;
    case type::CleshEgg:
        if ((h = ObsticleHazard::On(this, Kind::Egg))) h->Explode();
        break;
    }
}
