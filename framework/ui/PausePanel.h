#pragma once
// A dialogue panel that follows the framework pause (except the pause of a full-screen ad): shown while
// paused; the back key toggles the pause, a blocker click ends it, disabling the panel releases it. With
// `ignore_application_pause` false, leaving the application pauses the game. While shown the screen sleeps
// after 60 s; hidden, the keep-awake offer decides.
#include "engine/input/KeyCode.h"
#include "framework/ui/DialoguePanel.h"

#include <memory>

namespace KWB {
namespace SceneManagement {
class SleeplessSceneBaseOffer;
}

class PausePanel : public DialoguePanel {
public:
    PausePanel() {
        anim_duration = 0.2f;
        disable_on_overlap_view = true;
    }
    bool show_on_esc = true;
    bool ignore_application_pause = true;
    std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void OnApplicationPause(bool pause) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBlockerClick() override;
    void ShowPannel(bool param, bool use_tween) override;

private:
    void OnPause(bool pause);
    void KeyListener_OnKeyPressed(engine::KeyCode key);
};

} // namespace KWB
