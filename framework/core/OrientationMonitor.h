#pragma once
// Tells when the screen turns between landscape and portrait. Subscribing only takes effect when the screen
// may rotate both to a landscape and to a portrait orientation; the monitor works only while it has handlers.
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace KWB {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    static SafeEvent<void()> changed;

    /// Adds the handler (and enables the monitor) only when autorotation allows both kinds of orientation.
    static void AddOnOrientationChanged(SafeEvent<void()>::Handler h);
    /// Removes the handler; with none left the monitor is disabled.
    static void RemoveOnOrientationChanged(const SafeEvent<void()>::Handler& h);
    /// Makes sure the monitor exists and answers its last look.
    static bool IsLandscape();
    /// Whether the current orientation is landscape left or right.
    static bool CheckLandscapeOrientation();

    bool landscape = false;

    void Awake() override;
    void Update() override;
};

} // namespace KWB
