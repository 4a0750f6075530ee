#include "framework/core/CoroutineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <vector>

namespace KWB {

namespace {
engine::Ref<CoroutineHandler::ForThisScene> s_sceneHost;
// Started enumerators, so they can be stopped by the object itself.
std::vector<std::pair<std::weak_ptr<engine::IEnumerator>, engine::Coroutine>> s_started;
const bool s_reset = engine::StaticReset::Register([] {
    s_sceneHost.reset();
    s_started.clear();
});
} // namespace

void CoroutineHandler::ForThisScene::OnDestroy() {
    if (s_sceneHost.rawPointer() == this) s_sceneHost.reset();
}

CoroutineHandler::Wait::Wait(engine::Yield instruction_, Action callback_, bool repeating_)
    : instruction(std::move(instruction_)), callback(std::move(callback_)), repeating(repeating_) {}

CoroutineHandler::Wait::Wait(float delay, Action callback_, bool repeating_, bool realtime)
    : instruction(realtime ? engine::Yield(std::make_shared<WaitRealtime>(delay))
                           : engine::Yield(engine::WaitForSeconds(delay))),
      callback(std::move(callback_)), repeating(repeating_) {}

bool CoroutineHandler::Wait::MoveNext() {
    if (!callAction) {
        callAction = true;
        return true;
    }
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            Utils::LogException(e, "CoroutineHandler");
        } catch (...) {
            Utils::LogException(std::current_exception(), "CoroutineHandler");
        }
    }
    if (!repeating) return false;
    if (instruction.kind == engine::Yield::Kind::Enumerator && instruction.enumerator) {
        try {
            instruction.enumerator->Reset();
        } catch (...) {
        }
    }
    return true;
}

void CoroutineHandler::Wait::Reset() {
    if (instruction.kind == engine::Yield::Kind::Enumerator && instruction.enumerator)
        instruction.enumerator->Reset();
    callAction = false;
}

CoroutineHandler::WaitRealtime::WaitRealtime(float time)
    : delay(time), waitTime(engine::Time::unscaledTime() + time) {}

bool CoroutineHandler::WaitRealtime::MoveNext() {
    return engine::Time::unscaledTime() < waitTime;
}

void CoroutineHandler::WaitRealtime::Reset() {
    waitTime = engine::Time::unscaledTime() + delay;
}

CoroutineHandler::ForThisScene* CoroutineHandler::sceneHost() {
    return s_sceneHost.get();
}

engine::Behaviour* CoroutineHandler::HostFor(bool bindOnScene) {
    if (bindOnScene) {
        if (!s_sceneHost.alive() || s_sceneHost->destroyPending()) {
            engine::GameObject* go = engine::GameObject::Create("CoroutineOnScene");
            s_sceneHost = go->AddComponent<ForThisScene>();
        }
        return s_sceneHost.get();
    }
    CheckAgent();
    return agent();
}

engine::Coroutine CoroutineHandler::Start(std::shared_ptr<engine::IEnumerator> routine, bool bindOnScene) {
    if (!routine) return {};
    engine::Behaviour* host = HostFor(bindOnScene);
    if (!host) return {};
    std::erase_if(s_started, [](const auto& p) { return p.first.expired() || !p.second.running(); });
    engine::Coroutine c = host->StartCoroutine(routine);
    if (c) s_started.emplace_back(routine, c);
    return c;
}

engine::Coroutine CoroutineHandler::Start(engine::Routine routine, bool bindOnScene) {
    engine::Behaviour* host = HostFor(bindOnScene);
    return host ? host->StartCoroutine(std::move(routine)) : engine::Coroutine{};
}

engine::Coroutine CoroutineHandler::Start(engine::Yield instruction, Action callback, bool bindOnScene,
                                          bool repeating) {
    return Start(std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::Stop(engine::Coroutine routine) {
    if (!routine) return;
    if (agent()) agent()->StopCoroutine(routine);
    if (s_sceneHost.alive()) s_sceneHost->StopCoroutine(routine);
}

void CoroutineHandler::Stop(const std::shared_ptr<engine::IEnumerator>& routine) {
    if (!routine) return;
    for (auto& [weak, handle] : s_started)
        if (weak.lock() == routine) Stop(handle);
}

void CoroutineHandler::StopAllOnScene() {
    if (s_sceneHost.alive()) s_sceneHost->StopAllCoroutines();
}

std::shared_ptr<CoroutineHandler::Wait>
CoroutineHandler::InstructionCallback(engine::Yield instruction, Action callback, bool repeating) {
    return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

} // namespace KWB
