/*
 * Opens and closes a quit question on the back key. The key handler is registered only while the
 * component is enabled, and `panel` remembers the open question, so the same call acts as a
 * toggle: it shows a panel when there is none and hides the one that is there.
 */
#include "framework/ui/QuitMenu.h"

#include "engine/platform/Application.h"
#include "framework/core/KeyListener.h"
#include "framework/localization/LocalizationManager.h"

namespace KWB {

namespace {
// The cast picks the overload that takes a key. Adding and removing both build their handler here,
// so the two match.
KeyListener::Handler KeyHandler(QuitMenu* menu) {
    return KeyListener::Handler(
        menu, static_cast<void (QuitMenu::*)(engine::KeyCode)>(&QuitMenu::ShowQuitDialogue));
}
} // namespace

void QuitMenu::OnEnable() {
    KeyListener::AddKey(engine::KeyCode::Escape, KeyHandler(this));
}

void QuitMenu::OnDisable() {
    KeyListener::RemoveOnKeyPressed(KeyHandler(this));
}

void QuitMenu::ShowQuitDialogue(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    if (WarningPanel* open = panel.get()) {
        open->HideMessage();
        return;
    }
    std::string text = LocalizationManager::GetString(localizationKey, defaultMessage);
    // Cancel and a fade click carry no action of their own; only accept is given one, Quit. The
    // chain's result is kept so the next press can find the panel.
    panel = engine::Ref<WarningPanel>(WarningPanel::Show(text, false, true)
                                          ->OnAccept(WarningPanel::Action(this, &QuitMenu::Quit), false)
                                          ->OnCancel(nullptr, true)
                                          ->OnFadeClick(nullptr, true));
}

void QuitMenu::HideDialogue() {
    if (WarningPanel* open = panel.get()) {
        open->HideMessage();
        // Forgetting the panel lets the next ShowQuitDialogue open a new one at once, even if the
        // old one is still closing.
        panel = {};
    }
}

void QuitMenu::Quit() {
    engine::Application::Quit();
}

} // namespace KWB
