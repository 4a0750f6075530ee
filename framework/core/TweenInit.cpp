/*
 * Links the framework pause to the tween library. InitDefault subscribes OnPause; a pause stores
 * its list in s_paused, and the next resume consumes it, so a resume without a stored list plays
 * nothing.
 */
#include "framework/core/TweenInit.h"

#include "engine/animation/Tweens.h"
#include "engine/core/StaticReset.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/PauseManager.h"

namespace KWB {

namespace {
std::optional<std::vector<engine::tween::Tween>> s_paused;
const bool s_reset = engine::StaticReset::Register([] { s_paused.reset(); });
} // namespace

const std::optional<std::vector<engine::tween::Tween>>& TweenInit::paused_tweens() {
    return s_paused;
}

void TweenInit::InitDefault() {
    AwakeStatic::Done(typeid(TweenInit));
    PauseManager::OnPause() += &TweenInit::OnPause;
}

void TweenInit::OnPause(bool paused) {
    if (paused) {
        engine::tween::Tweens::PauseAll();
        s_paused = engine::tween::Tweens::PausedTweens();
        return;
    }
    if (!s_paused) return;
    std::vector<engine::tween::Tween> list = std::move(*s_paused);
    // Cleared before the loop, so paused_tweens() already reports none while the tweens start
    // playing.
    s_paused.reset();
    for (auto& t : list)
        t.Play();
}

} // namespace KWB
