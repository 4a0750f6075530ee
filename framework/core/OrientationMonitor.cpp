/*
 * Awake takes a first reading of the screen, and Update compares later readings with it, raising
 * `changed` once for each turn between landscape and portrait.
 */
#include "framework/core/OrientationMonitor.h"

#include "engine/platform/Screen.h"

namespace KWB {

SafeEvent<void()> OrientationMonitor::changed;

namespace {
const bool s_reset = engine::StaticReset::Register([] { OrientationMonitor::changed.Clear(); });
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    // Turning from LandscapeLeft to LandscapeRight leaves the answer true, so Update reports
    // nothing for it.
    auto o = engine::Screen::orientation();
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

void OrientationMonitor::AddOnOrientationChanged(SafeEvent<void()>::Handler h) {
    using engine::Screen;
    bool toLandscape = Screen::autorotateToLandscapeLeft || Screen::autorotateToLandscapeRight;
    bool toPortrait = Screen::autorotateToPortrait || Screen::autorotateToPortraitUpsideDown;
    if (!toLandscape || !toPortrait) return;
    CheckAgent();
    if (agent()) agent()->enabled(true);
    changed += std::move(h);
}

void OrientationMonitor::RemoveOnOrientationChanged(const SafeEvent<void()>::Handler& h) {
    changed -= h;
    if (!changed && agent()) agent()->enabled(false);
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return agent() ? agent()->landscape : CheckLandscapeOrientation();
}

void OrientationMonitor::Awake() {
    AgentObject::Awake();
    // Without this reading the field would stay false, and a start in landscape would look like a
    // turn at the first Update.
    landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
    if (!changed) return;
    bool now = CheckLandscapeOrientation();
    if (now == landscape) return;
    // Stored before the handlers run, so a handler that asks IsLandscape gets the new orientation.
    landscape = !landscape;
    engine::Log::Error("Changed");
    changed.Invoke();
}

} // namespace KWB
