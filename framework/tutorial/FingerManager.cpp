#include "framework/tutorial/FingerManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/tutorial/FingerTutorial.h"
#include "framework/tutorial/FingerUtils.h"

using KWB_Tutorials::Finger;
using KWB_Tutorials::FingerTutorial;

namespace {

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
State s;
const bool s_reset = engine::StaticReset::Register([] { s = State(); });

const engine::SkeletonData* SkeletonDataOf(const engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    const Finger* f = prefab->GetComponent<Finger>();
    const engine::SkeletonAnimation* anim = f && f->skeleton.isSet() ? f->skeleton.get() : nullptr;
    if (!anim) anim = prefab->GetComponentInChildren<engine::SkeletonAnimation>(true);
    return anim ? anim->skeletonData() : nullptr;
}

} // namespace

void FingerManager::EnsureInit() {
    if (s.initialised) return;
    s.initialised = true;
    s.fingers.clear();
    s.tutorials.clear();
    s.prefab = engine::Resources::Load<engine::GameObject>(kPrefabPath);
    if (s.prefab && !s.prefab->GetComponent<Finger>()) {
        engine::Log::Error(std::string("FingerManager: the template ") + kPrefabPath + " has no Finger");
        s.prefab.reset();
    }
    KWB_Tutorials::FingerUtils::Init(SkeletonDataOf(s.prefab.get()));
}

const std::shared_ptr<engine::GameObject>& FingerManager::fingerPrefab() {
    EnsureInit();
    return s.prefab;
}

const std::vector<engine::Ref<Finger>>& FingerManager::fingerList() {
    EnsureInit();
    return s.fingers;
}

Finger* FingerManager::GetAvaliableFinger() {
    EnsureInit();
    for (std::size_t i = 0; i < s.fingers.size();) {
        Finger* f = s.fingers[i].get();
        if (!f) {
            s.fingers.erase(s.fingers.begin() + static_cast<std::ptrdiff_t>(i));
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
    if (!s.prefab) return nullptr;
    Finger* f = engine::Object::Instantiate(s.prefab->GetComponent<Finger>());
    if (!f) return nullptr;
    s.fingers.emplace_back(f);
    f->Release();
    f->Ocupy();
    return f;
}

void FingerManager::Add(FingerTutorial& finger) {
    EnsureInit();
    s.tutorials.push_back({&finger, finger.life()});
}

void FingerManager::KillAll() {
    EnsureInit();
    auto list = std::move(s.tutorials);
    s.tutorials.clear();
    for (Registered& r : list)
        if (!r.life.expired()) r.tutorial->Stop();
}
