/*
 * Runs a spider from hanging to its end. Fall() frees the body from the thread,
 * OnCollisionEnter2D() then bursts a small spider or lets a big one settle on the ground, and
 * CrashSpider() is the end shared by contacts and BossTime. isBig_, set in Start(), picks the
 * branch in these steps, and m_crushed makes the end run once.
 */
#include "levels/playground/SpiderScr.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/Vibration.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/PlaygroundController.h"

namespace {
void Fx(const char* name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}
} // namespace

void SpiderScr::Start() {
    SpiderAnim = GetComponent<engine::Animator>();
    // The scale comes from SpiderController::SetObsticle(): its 0.7 to 0.85 counts as big here,
    // its 0.35 to 0.5 as small.
    isBig_ = transform()->localScale().x > 0.6f;
    Fx(isBig_ ? "sp_big" : "sp_small");
}

void SpiderScr::OnEnable() {
    PlaygroundController::BossTime += PlaygroundController::CallBack(this, &SpiderScr::CrashSpider);
}

void SpiderScr::OnDisable() {
    PlaygroundController::BossTime -= PlaygroundController::CallBack(this, &SpiderScr::CrashSpider);
}

void SpiderScr::Fall() {
    // A second trigger during the drop must not push the body or play the sounds again.
    if (isFalling) return;
    isFalling = true;
    if (ColliderFall) ColliderFall->enabled(false);
    if (Rope) Rope->SetActive(false);
    if (!RBSpider) RBSpider = GetComponent<engine::Rigidbody2D>();
    Fx("sp_fight_big");
    if (!RBSpider) return;
    // The body has to leave kinematic mode first, since forces do not move a kinematic body.
    RBSpider->isKinematic(false);
    RBSpider->AddForce(engine::Vector2(1, 0) * 100.f, engine::ForceMode2D::Impulse);
    if (!isBig_) {
        RBSpider->AddTorque(800);
        return;
    }
    KWB::Audio::AudioControllerBase::Play("big monster5")
        .Volume(1)
        .Group(static_cast<int>(KWB::StreamGroup::FX))
        .Start();
    RBSpider->mass(60);
    if (SpiderAnim) SpiderAnim->SetTrigger("Fall");
}

void SpiderScr::OnCollisionEnter2D(engine::Collision2D& c) {
    if (!c.gameObject) return;
    if (!isBig_) {
        CrashSpider();
    } else if (c.gameObject->CompareTag("Ground")) {
        if (ten) ten->SetActive(true);
        isFalling = false;
        if (auto* o = GetComponent<Obsticle>()) o->CloseHit = true;
        if (RBSpider) {
            // Without gravity and speed the landed spider stays where it touched down.
            RBSpider->gravityScale(0);
            RBSpider->velocity({0, 0});
        }
    }
    // This matters for a big spider, which is hidden here without raising Crash; a small one was
    // already hidden by CrashSpider() above.
    if (c.gameObject->CompareTag("Finish")) gameObject()->SetActive(false);
    KWB::Vibration::Vibrate(30);
}

void SpiderScr::CrashSpider() {
    // One crush per spider: the end of the run may find one already shrinking or burst.
    if (m_crushed) return;
    m_crushed = true;
    // Raised before the spider shrinks or hides, so listeners get its full scale.
    Crash.Raise(transform(), transform()->localScale().x);
    engine::Ref<engine::GameObject> obj(gameObject());
    if (isBig_) {
        if (ColliderSit) ColliderSit->enabled(false);
        // Kinematic again, so that forces and gravity do not move the spider while it shrinks.
        if (RBSpider) RBSpider->isKinematic(true);
        Fx("explosion");
        GameTweens::Join(engine::tween::Scale(transform(), engine::Vector3(0, 0, 0), 0.5f)
                             .WithEase(engine::tween::Ease::InOutBounce)
                             .OnComplete([obj] {
                                 // The Ref may be empty by now if the spider was destroyed during
                                 // the half second of shrinking.
                                 if (!obj) return;
                                 obj->SetActive(false);
                                 KWB::Audio::AudioControllerBase::StopSound("big monster5");
                                 engine::Object::Destroy(obj.get());
                             }));
        return;
    }
    gameObject()->SetActive(false);
    GameTweens::DelayedCall(0.5f, [obj] {
        if (obj) engine::Object::Destroy(obj.get());
    });
    Fx("Space-shap-trash");
}
