/*
 * Builds a store link from BundleID, but only after IsSafeBundleID has accepted each character of
 * it.
 */
#include "game/menus/ButtonGoToGame.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

bool ButtonGoToGame::IsSafeBundleID(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        // A name such as "a.b&c=d" fails at '&', so the text cannot add a second parameter to the
        // link.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

void ButtonGoToGame::ContinueButton() {
    if (!IsSafeBundleID(BundleID)) {
        // The key contains the name, so a different refused name still gets its own warning.
        engine::Log::WarningOnce("ButtonGoToGame:" + BundleID,
                                 "ButtonGoToGame: refused to open a store page for the package name \"" +
                                     BundleID + "\"");
        return;
    }
    engine::Application::OpenURL("market://details?id=" + BundleID);
}
