/*
 * Turns enable, disable and click callbacks into static events shared by all blockers, so a
 * listener hears every instance and is not told which one spoke.
 */
#include "framework/ui/CanvasBlocker.h"

#include "engine/core/StaticReset.h"

namespace KWB {

engine::Event<bool> CanvasBlocker::OnCanvasLocked;
engine::Event<> CanvasBlocker::OnClick;

namespace {
// Static events outlive the objects that listen to them, so the reset hook empties both.
const bool s_reset = engine::StaticReset::Register([] {
    CanvasBlocker::OnCanvasLocked.Clear();
    CanvasBlocker::OnClick.Clear();
});
} // namespace

void CanvasBlocker::OnEnable() {
    (void)s_reset;
    if (!OnCanvasLocked.empty()) OnCanvasLocked(true);
}

void CanvasBlocker::OnDisable() {
    if (!OnCanvasLocked.empty()) OnCanvasLocked(false);
}

void CanvasBlocker::OnPointerClick(engine::PointerEventData&) {
    if (!OnClick.empty()) OnClick();
}

} // namespace KWB
