#pragma once
// Relays the application's pause, focus and quit to safe events. Subscribing makes the agent; quitting also
// saves the player preferences at once, with or without handlers.
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace KWB {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    static SafeEvent<void(bool)> applicationPause;
    static SafeEvent<void(bool)> applicationFocus;
    static SafeEvent<void()> applicationQuit;

    /// Adding a handler makes sure the agent exists; removing only removes it.
    static void AddOnPause(SafeEvent<void(bool)>::Handler h);
    static void RemoveOnPause(const SafeEvent<void(bool)>::Handler& h);
    static void AddOnFocus(SafeEvent<void(bool)>::Handler h);
    static void RemoveOnFocus(const SafeEvent<void(bool)>::Handler& h);
    static void AddOnQuit(SafeEvent<void()>::Handler h);
    static void RemoveOnQuit(const SafeEvent<void()>::Handler& h);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

} // namespace KWB
