#pragma once
// A scene change that first swaps the old scene for an empty run-time scene "None", asks the offers over it,
// then loads the target.
#include "framework/scenes/TransitionHandler.h"

namespace KWB::SceneManagement {

class TransitionViaEmpty : public TransitionHandler {
public:
    explicit TransitionViaEmpty(std::string scene);
    std::string current_scene;
    const char* className() const override { return "TransitionViaEmpty"; }

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    void SceneFaded();
    engine::Routine LoadEmptyScene();
};

} // namespace KWB::SceneManagement
