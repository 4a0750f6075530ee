/*
 * Raises one static event shared by all hint buttons, so listeners need no button instance; the
 * registered callback clears them.
 */
#include "game/menus/HintButton.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace {
engine::Event<> s_playRight;
const bool s_reset = engine::StaticReset::Register([] { s_playRight.Clear(); });
} // namespace

engine::Event<>& HintButton::PlayRight() {
    (void)s_reset;
    return s_playRight;
}

void HintButton::PLay() {
    engine::Log::Info("Hint BUTTON Pressed");
    s_playRight.Raise();
}
