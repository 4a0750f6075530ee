#pragma once
// Delivers presses of the watched keys (Escape, the Android back key, from the start) to its handlers, except
// while a scene transition runs. It works only while it has handlers and keys.
#include "engine/input/KeyCode.h"
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

#include <functional>
#include <vector>

namespace KWB {

class KeyListener : public AgentObject<KeyListener> {
public:
    using Handler = SafeEvent<void(engine::KeyCode)>::Handler;

    static SafeEvent<void(engine::KeyCode)> on_key_pressed;
    /// The watched keys, in order, without duplicates.
    static std::vector<engine::KeyCode> keys_to_check;

    /// Makes sure the listener exists, adds the handler and enables the listener.
    static void AddOnKeyPressed(Handler h);
    /// Removes the handler; with none left the listener is disabled.
    static void RemoveOnKeyPressed(const Handler& h);
    /// Watches another key; `on_pressed`, when given, is added as a handler.
    static void AddKey(engine::KeyCode key, Handler on_pressed = nullptr);
    static void RemoveKey(engine::KeyCode key);
    /// Tells whether a scene transition runs (the framework's registration list hands in the scene loader's).
    static void SetTransitionQuery(std::function<bool()> running);

    void Awake() override;
    void Update() override;
};

} // namespace KWB
