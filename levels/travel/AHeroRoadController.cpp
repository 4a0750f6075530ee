/*
 * Steers the travel vehicle up and down after the finger and turns what it touches into static
 * events for the rest of the level. Collisions and triggers both go through ContactStart, which
 * picks a handler by tag; the handler raises events and schedules SpeadNormalized to end the
 * slowdown or boost. No scrolling speed is set here: listeners such as ParalaxSpeedController do
 * that. While enabled, the vehicle also answers the road's and the sky's end of time or fuel.
 */
#include "levels/travel/AHeroRoadController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"
#include "game/flow/SceneLoader.h"
#include "levels/travel/RoadController.h"
#include "levels/travel/SkyController.h"
#include "levels/travel/TravelObstacles.h"

using Self = AHeroRoadController;

namespace {

void Sound(const char* name, float volume = 1) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, volume, false);
}

// Prevents a second contact through this collider; other collider types stay enabled.
void ColliderOff(engine::GameObject* g) {
    if (auto* p = g->GetComponent<engine::PolygonCollider2D>()) p->enabled(false);
}

// Does nothing when the object lacks the expected component T.
template <class T> void BackToPool(engine::GameObject* g) {
    if (auto* o = g->GetComponent<T>()) o->Destroy();
}

/// A burst effect from its pool at the touched object's position relative to its parent.
void EffectAtLocal(const char* pool, engine::GameObject* g) {
    PoolManager::GetObject(pool, g->transform()->localPosition());
}

} // namespace

void AHeroRoadController::Awake() {
    startLocalPosition = transform();
}

// The events belong to the classes, so OnDisable must remove each handler with the same object and
// method, or they would go on calling a disabled vehicle.
void AHeroRoadController::OnEnable() {
    RoadController::TimeEnd += CallBack(this, &Self::StopMoveWhenFuelEnd);
    RoadController::FuelEnd += CallBack(this, &Self::StopMoveWhenFuelEnd);
    SkyController::TimeEnd += CallBack(this, &Self::StopMoveWhenEnergyEnd);
    SkyController::FuelEnd += CallBack(this, &Self::StopMoveWhenEnergyEnd);
}

void AHeroRoadController::OnDisable() {
    RoadController::TimeEnd -= CallBack(this, &Self::StopMoveWhenFuelEnd);
    RoadController::FuelEnd -= CallBack(this, &Self::StopMoveWhenFuelEnd);
    SkyController::TimeEnd -= CallBack(this, &Self::StopMoveWhenEnergyEnd);
    SkyController::FuelEnd -= CallBack(this, &Self::StopMoveWhenEnergyEnd);
}

void AHeroRoadController::StopMoveWhenFuelEnd() {
    SpeadWerySlow.Raise();
}

void AHeroRoadController::StopMoveWhenEnergyEnd() {
    Sound("yletel");
    GoDown();
}

void AHeroRoadController::Update() {
    engine::Rigidbody2D* rb = body();
    if (!canMove) {
        // Zeroed on every frame, so that a push from physics does not last.
        if (rb) rb->velocity({0, 0});
        return;
    }
    // The plane takes no finger steering in the RoadMylt scene; its velocity is left as it is.
    if (isPlane() && KWB::SceneLoader::GetTargetScene() == KWB::Scenes::RoadMylt) return;
    if (engine::Input::GetMouseButton(0)) {
        // Set on the first steering frame, so StartSwipe is scheduled once and not on every frame
        // of the touch.
        if (!swiped) {
            swiped = true;
            After(3, [] { StartSwipe.Raise(); });
        }
        OnSteer();
        engine::Camera* cam = engine::Camera::main();
        if (rb && cam) {
            const engine::Vector3 finger = cam->ScreenToWorldPoint(engine::Input::mousePosition());
            // Speed grows with distance: a finger 2 units above gives 10 units a second, easing to
            // 0 on arrival.
            rb->velocity({0, 5 * (finger.y - transform()->position().y)});
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        if (rb) rb->velocity({0, 0});
    }
}

// Returns the tween so that a caller can kill it, as OnArrow does; the game object is its target.
engine::tween::Tween AHeroRoadController::After(float delay, std::function<void()> fn) {
    return GameTweens::DelayedCall(delay, std::move(fn)).WithTarget(gameObject());
}

engine::tween::Tween AHeroRoadController::ScheduleNormal(float delay) {
    return After(delay, [] { SpeadNormalized.Raise(); });
}

void AHeroRoadController::OnCollisionEnter2D(engine::Collision2D& c) {
    ContactStart(c);
}
void AHeroRoadController::OnCollisionExit2D(engine::Collision2D& c) {
    ContactEnd(c);
}

namespace {
// Only these three fields are filled from the trigger, so contact handlers must rely on no others.
engine::Collision2D FromTrigger(engine::Collider2D* other) {
    engine::Collision2D c;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    return c;
}
} // namespace

void AHeroRoadController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::Collision2D c = FromTrigger(other);
    ContactStart(c);
}
void AHeroRoadController::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    engine::Collision2D c = FromTrigger(other);
    ContactEnd(c);
}

void AHeroRoadController::ContactStart(engine::Collision2D& c) {
    if (!c.gameObject) return;
    const engine::GameObject& g = *c.gameObject;
    if (g.CompareTag("Arrow")) OnArrow(c);
    if (g.CompareTag("Battary")) OnBattary(c);
    if (g.CompareTag("Hole")) OnHole(c);
    if (g.CompareTag("Buckler")) OnBuckler(c);
    if (g.CompareTag("Wheel")) OnWheel(c);
    if (g.CompareTag("Water")) OnWater(c);
    if (g.CompareTag("Balloon")) OnBallon(c);
    if (g.CompareTag("Plane")) OnPlane(c);
    if (g.CompareTag("Crow")) OnCrow(c);
}

// The end of a contact, whatever the tag, raises normal speed at once, even while a ScheduleNormal
// delay is still running.
void AHeroRoadController::ContactEnd(engine::Collision2D&) {
    GoMove();
}

void AHeroRoadController::GoMove() {
    SpeadNormalized.Raise();
}

void AHeroRoadController::OnArrow(engine::Collision2D& c) {
    // Restarts the boost's timer: arrows at 0 s and 0.6 s end it at 1.6 s, not at 1 s.
    s_arrowCall.Kill();
    s_arrowCall = ScheduleNormal(1);
    ColliderOff(c.gameObject);
    SpeadFaster.Raise();
    Sound("Strelka");
}

void AHeroRoadController::OnBattary(engine::Collision2D& c) {
    BackToPool<BattaryController>(c.gameObject);
    EatBattary.Raise();
    Sound("Batareiki", 0.3f);
    ScheduleNormal(0.8f);
}

void AHeroRoadController::OnHole(engine::Collision2D& c) {
    GotInObsticle.Raise();
    GotInHole.Raise();
    ScheduleNormal(3);
    ColliderOff(c.gameObject);
}

void AHeroRoadController::OnBuckler(engine::Collision2D& c) {
    knockBack(c, "ComicExplosion");
}

void AHeroRoadController::OnWheel(engine::Collision2D& c) {
    knockBack(c, "ExplosionText");
}

// Wheels are returned through BucklerController too, so they need that component. The effect still
// reads the object's position after Destroy, so Destroy must leave the object alive.
void AHeroRoadController::knockBack(engine::Collision2D& c, const char* effect) {
    StopSpeedBack.Raise();
    BackToPool<BucklerController>(c.gameObject);
    GotInObsticle.Raise();
    EffectAtLocal(effect, c.gameObject);
    ScheduleNormal(1);
}

void AHeroRoadController::OnWater(engine::Collision2D& c) {
    Sound("Puddle");
    ScheduleNormal(2);
    ColliderOff(c.gameObject);
    SpeadSlowly.Raise();
    GotInObsticle.Raise();
    PoolManager::GetObject("WaterSplash", c.gameObject->transform()->position());
}

void AHeroRoadController::OnBallon(engine::Collision2D& c) {
    Sound("vzriv");
    BackToPool<FluffyController>(c.gameObject);
    blownUp(c, GotInBalloon);
}

void AHeroRoadController::OnPlane(engine::Collision2D& c) {
    Sound("vzriv");
    BackToPool<PlaneController>(c.gameObject);
    blownUp(c, GotInPlane);
}

// kind is a reference, so the caller's own event is raised; listeners of GotInObsticle are called
// before its listeners.
void AHeroRoadController::blownUp(engine::Collision2D& c, engine::Event<>& kind) {
    GotInObsticle.Raise();
    kind.Raise();
    EffectAtLocal("ComicExplosion", c.gameObject);
    ScheduleNormal(1);
}

void AHeroRoadController::OnCrow(engine::Collision2D& c) {
    Sound("VoronaCollision");
    if (auto* crow = c.gameObject->GetComponent<CrowController>()) crow->Bump();
    GotInObsticle.Raise();
    // Listeners see a crow as a hole, but normal speed is scheduled after 4 s, not 3.
    GotInHole.Raise();
    ScheduleNormal(4);
    ColliderOff(c.gameObject);
}
