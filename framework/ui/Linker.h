/*
 * Gives the panels and overlays a second set of types in their own namespace, so that scene data
 * can name them apart from their bases without any change in behaviour.
 */
#pragma once
// Scene-data subclasses of the dialogue panels and overlays; they behave exactly as their bases.
#include "framework/ui/CanvasBlocker.h"
#include "framework/ui/DialoguePanel.h"
#include "framework/ui/LinkerWarning.h"
#include "framework/ui/PausePanel.h"
#include "framework/ui/QuitMenu.h"
#include "framework/ui/ServiceMessage.h"
#include "framework/ui/WarningPanel.h"

namespace KWB::Linker {

class CanvasBlocker : public KWB::CanvasBlocker {
public:
    LinkerWarning lm;
};
class DialoguePanel : public KWB::DialoguePanel {
public:
    LinkerWarning lm;
};
class PausePanel : public KWB::PausePanel {
public:
    LinkerWarning lm;
};
class QuitMenu : public KWB::QuitMenu {
public:
    LinkerWarning lm;
};
// Derives from the plain dialogue panel, not from KWB::SettingsPanel, so code that looks for a
// KWB::SettingsPanel does not match it.
class SettingsPanel : public KWB::DialoguePanel {
public:
    LinkerWarning lm;
};
class WarningPanel : public KWB::WarningPanel {};
class ServiceMessage : public KWB::ServiceMessage {};

} // namespace KWB::Linker
