#pragma once
// Navigation buttons. GoToSceneButton changes scene and touches nothing of the game state.
// GoToSceneButtonExtended is the game's main navigation button: on a click it restores game time, clears
// the running level's part of the game state, saves when it leads back to DressOff or Intro and raises
// GoToIntroPressed (so level controllers stop their tweens) before the scene change.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/ui/PointerClickBase.h"
#include "game/flow/Scenes.h"

#include <string>

namespace KWB::SceneManagement {

class GoToSceneButton : public PointerClickBase {
public:
    /// A scene name; when not empty it wins over `target` (and may name a scene outside Scenes).
    std::string safeTarget;
    /// Reset the analytics game mode on click.
    bool resetGameMode = false;
    Scenes target = Scenes::Intro;

    void Click(engine::PointerEventData* eventData = nullptr) override;
};

class GoToSceneButtonExtended : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using CallBack = engine::Delegate<void()>;

    /// A click on a button tagged "RestartAllFight" sets it to AllFight for good.
    Scenes target = Scenes::Intro;

    /// Raised before a scene change that leaves a level (a plain multicast event).
    static engine::Event<>& GoToIntroPressed() { return s_goToIntroPressed; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// The click's steps, for code and bindings.
    void Click();

private:
    static engine::Event<> s_goToIntroPressed;
    static const bool s_reset;
};

} // namespace KWB::SceneManagement

namespace KWB::Linker {

/// An empty value type of the linker's subclasses.
struct LinkerWarning {};

/// GoToSceneButton under the name its scene data uses.
class GoToSceneButton : public KWB::SceneManagement::GoToSceneButton {
public:
    LinkerWarning lw;
};

} // namespace KWB::Linker
