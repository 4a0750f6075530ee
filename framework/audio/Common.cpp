/*
 * Looks the group up in AudioController on each call and answers false, or volume 0, when there is
 * none.
 */
#include "framework/audio/Common.h"

#include "framework/audio/AudioController.h"

namespace KWB::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) {
    auto* g = AudioController::GetGroup(group);
    return g && g->IsMusicLike();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
    // VOICE has no mute of its own here: unless it is music-like, it follows FX.
    auto* g = AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX);
    return g && g->IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) {
    auto* g = AudioController::GetGroup(group);
    return g ? g->Volume() : 0.f;
}

bool Common::IsSoloGroup(StreamGroup group) {
    auto* g = AudioController::GetGroup(group);
    return g && g->Solo();
}

} // namespace KWB::Audio
