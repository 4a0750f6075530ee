#pragma once
// Goes to its scene on the back key (Escape, key code 27) while enabled. The key listener reports no key
// while a transition runs, so the key cannot start a second one.
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "game/flow/Scenes.h"

#include <string>

namespace KWB::SceneManagement {

class SwitchBackToScene : public engine::Behaviour {
public:
    /// A scene name; when not empty it wins over `target_scene`.
    std::string sceneName;
    Scenes target_scene = Scenes::Intro;

    void Action();
    void ProcessKey(engine::KeyCode key);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB::SceneManagement
