/*
 * Sets the screen's sleep timeout as a side effect of the offer queries, and lets each scene
 * change go on by replying Skipped.
 */
#include "framework/scenes/SleeplessSceneBaseOffer.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace KWB::SceneManagement {

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    engine::Screen::sleepTimeout = neverSleep ? engine::SleepTimeout::NeverSleep : 60;
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    if (IsNeverSleepScreen()) {
        // A screen that never sleeps needs no scene list, so the timeout is set here and the offer
        // reports itself empty.
        SetSleepTimeout(true);
        return true;
    }
    return false;
}

bool SleeplessSceneBaseOffer::IsValid() {
    auto list = ScenesList();
    if (list && !list->empty()) return true;
    // With no scenes listed, the timeout goes back to 60 seconds.
    SetSleepTimeout(false);
    return false;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
    auto list = ScenesList();
    return list && std::find(list->begin(), list->end(), target_scene) != list->end();
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
    // A reload of the same scene leaves the timeout as it was.
    if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

} // namespace KWB::SceneManagement
