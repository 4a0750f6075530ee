/*
 * Keeps one shared state with the finger template, the fingers made from it and the registered
 * tutorials. Each public call first goes through EnsureInit, which loads the template and has
 * FingerUtils measure the animations. Requests for a finger then scan the list for a free one and
 * fall back to instantiating the template.
 */
#include "framework/tutorial/FingerManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/tutorial/FingerTutorial.h"
#include "framework/tutorial/FingerUtils.h"

using KWB_Tutorials::Finger;
using KWB_Tutorials::FingerTutorial;

namespace {

// The raw pointer may be used only while `life` has not expired, since the registry does not own
// the tutorial.
struct Registered {
    FingerTutorial* tutorial;
    std::weak_ptr<const void> life;
};

struct State {
    bool initialised = false;
    std::shared_ptr<engine::GameObject> prefab;
    std::vector<engine::Ref<Finger>> fingers;
    std::vector<Registered> tutorials;
};
State s_state;
const bool s_reset = engine::StaticReset::Register([] { s_state = State(); });

// Prefers the skeleton set on the Finger and otherwise searches the template's children. A null
// result makes FingerUtils set its lengths to 0.
const engine::SkeletonData* SkeletonDataOf(const engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    const Finger* f = prefab->GetComponent<Finger>();
    const engine::SkeletonAnimation* anim = f && f->skeleton.isSet() ? f->skeleton.get() : nullptr;
    if (!anim) anim = prefab->GetComponentInChildren<engine::SkeletonAnimation>(true);
    return anim ? anim->skeletonData() : nullptr;
}

} // namespace

void FingerManager::EnsureInit() {
    if (s_state.initialised) return;
    // Set before loading, so a failed load is not tried again on each call.
    s_state.initialised = true;
    s_state.fingers.clear();
    s_state.tutorials.clear();
    s_state.prefab = engine::Resources::Load<engine::GameObject>(kPrefabPath);
    if (s_state.prefab && !s_state.prefab->GetComponent<Finger>()) {
        engine::Log::Error(std::string("FingerManager: the template ") + kPrefabPath + " has no Finger");
        s_state.prefab.reset();
    }
    KWB_Tutorials::FingerUtils::Init(SkeletonDataOf(s_state.prefab.get()));
}

const std::shared_ptr<engine::GameObject>& FingerManager::fingerPrefab() {
    EnsureInit();
    return s_state.prefab;
}

const std::vector<engine::Ref<Finger>>& FingerManager::fingerList() {
    EnsureInit();
    return s_state.fingers;
}

Finger* FingerManager::GetAvaliableFinger() {
    EnsureInit();
    for (std::size_t i = 0; i < s_state.fingers.size();) {
        Finger* f = s_state.fingers[i].get();
        if (!f) {
            // The next entry slides into place i, so the index stays put after an erase.
            s_state.fingers.erase(s_state.fingers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (f->isAvaliable()) {
            f->Ocupy();
            return f;
        }
        ++i;
    }
    return CreateNewFinger();
}

Finger* FingerManager::CreateNewFinger() {
    EnsureInit();
    if (!s_state.prefab) return nullptr;
    Finger* f = engine::Object::Instantiate(s_state.prefab->GetComponent<Finger>());
    if (!f) return nullptr;
    s_state.fingers.emplace_back(f);
    // Release hides the new finger but also marks it free, so Ocupy must follow to keep it for the
    // caller.
    f->Release();
    f->Ocupy();
    return f;
}

void FingerManager::Add(FingerTutorial& finger) {
    EnsureInit();
    s_state.tutorials.push_back({&finger, finger.life()});
}

void FingerManager::KillAll() {
    EnsureInit();
    // The list is taken out first, so a tutorial added during a Stop goes into the fresh list and
    // does not disturb this loop. Each life is checked just before use, as one Stop may destroy a
    // later tutorial.
    auto list = std::move(s_state.tutorials);
    s_state.tutorials.clear();
    for (Registered& r : list)
        if (!r.life.expired()) r.tutorial->Stop();
}
