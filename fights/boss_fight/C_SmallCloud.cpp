/*
 * The first press ends the cloud: listeners are told, a pooled splash takes its place and a tween
 * timer gives the splash back later.
 */
#include "fights/boss_fight/C_SmallCloud.h"

#include "engine/core/Object.h"
#include "fights/boss_fight/MonsterFightFamily.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

namespace {

constexpr float kSplashSeconds = 2;

} // namespace

void C_SmallCloud::OnPointerDown(engine::PointerEventData&) {
    DestroyStrike();
}

void C_SmallCloud::DestroyStrike() {
    if (m_struck) return;
    // Raised before the event, so a further press or a listener that calls back in cannot run the
    // steps twice.
    m_struck = true;
    if (!ShotInCloud.empty()) ShotInCloud.Raise();
    splash = PoolManager::GetObject("Hit_Electric", transform()->position());
    engine::Object::Destroy(gameObject());
    // The return outlives the cloud.
    engine::Ref<engine::GameObject> s = splash;
    GameTweens::DelayedCall(kSplashSeconds, [s] { giveBack(s.get()); });
}

void C_SmallCloud::LateDestroySplash() {
    giveBack(splash.get());
}

void C_SmallCloud::giveBack(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* root = engine::GameObject::FindWithTag("MainPool"))
        obj->transform()->SetParent(root->transform());
    ReturnPooled(obj);
}
