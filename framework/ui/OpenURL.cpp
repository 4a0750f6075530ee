/*
 * Turns a click into a request to open `URL`; an empty one is logged and opens nothing.
 */
#include "framework/ui/OpenURL.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace KWB {

// Copied into `URL` at construction, so a later change reaches only components created afterwards.
std::string OpenURL::defaultURL;

void OpenURL::Click(engine::PointerEventData*) {
    if (URL.empty()) {
        engine::Log::WarningOnce("OpenURL.empty", "OpenURL: no address is set on " + name());
        return;
    }
    engine::UrlOpener::Open(URL);
}

} // namespace KWB
