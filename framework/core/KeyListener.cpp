#include "framework/core/KeyListener.h"

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace KWB {

SafeEvent<void(engine::KeyCode)> KeyListener::on_key_pressed;
std::vector<engine::KeyCode> KeyListener::keys_to_check = {engine::KeyCode::Escape};

namespace {
std::function<bool()> s_transitionRunning;
const bool s_reset = engine::StaticReset::Register([] {
    KeyListener::on_key_pressed.Clear();
    KeyListener::keys_to_check = {engine::KeyCode::Escape};
    s_transitionRunning = nullptr;
});
} // namespace

void KeyListener::SetTransitionQuery(std::function<bool()> running) {
    s_transitionRunning = std::move(running);
}

void KeyListener::AddOnKeyPressed(Handler h) {
    CheckAgent();
    on_key_pressed += std::move(h);
    if (agent()) agent()->enabled(true);
}

void KeyListener::RemoveOnKeyPressed(const Handler& h) {
    on_key_pressed -= h;
    if (!on_key_pressed && agent()) agent()->enabled(false);
}

void KeyListener::AddKey(engine::KeyCode key, Handler on_pressed) {
    if (keys_to_check.empty() && agent() && (on_pressed || on_key_pressed)) agent()->enabled(true);
    if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end())
        keys_to_check.push_back(key);
    if (on_pressed) AddOnKeyPressed(std::move(on_pressed));
}

void KeyListener::RemoveKey(engine::KeyCode key) {
    std::erase(keys_to_check, key);
    if (keys_to_check.empty() && agent()) agent()->enabled(false);
}

void KeyListener::Awake() {
    AgentObject::Awake();
    if (!on_key_pressed) enabled(false);
}

void KeyListener::Update() {
    if (s_transitionRunning && s_transitionRunning()) return;
    // A snapshot: handlers may change the watched keys.
    const std::vector<engine::KeyCode> keys = keys_to_check;
    for (engine::KeyCode key : keys)
        if (engine::Input::GetKeyDown(key)) on_key_pressed.Invoke(key);
}

} // namespace KWB
