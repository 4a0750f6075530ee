#pragma once
// The settings dialogue: a plain dialogue panel whose visibility event is also called OnSettingsShown.
#include "framework/ui/DialoguePanel.h"
#include "framework/ui/LinkerWarning.h"

namespace KWB {

class SettingsPanel : public DialoguePanel {
public:
    Linker::LinkerWarning lw;
    engine::Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

} // namespace KWB
