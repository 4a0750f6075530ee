#pragma once
// Asks on the back key whether to quit: a warning panel below the fade with the localized question; accept
// quits, cancel or a click on the fade closes it, and the back key again closes it.
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "framework/ui/WarningPanel.h"

#include <string>

namespace KWB {

class QuitMenu : public engine::Behaviour {
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    engine::Ref<WarningPanel> panel;

    void ShowQuitDialogue(engine::KeyCode key);
    void ShowQuitDialogue();
    void HideDialogue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Quit();
};

} // namespace KWB
