/*
 * Takes screenshots on two hotkeys: one captures the screen as it is, the other starts a routine
 * that steps through the stored sizes, captures each one it can set and then puts the former size
 * back. Create ties the keys to the taker, and canGetShot keeps a second series from starting
 * while one runs. The images go to the persistent data folder under a name made from the local
 * time.
 */
#include "framework/bridges/ScreenShootTaker.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KeyListener.h"
#include "framework/core/Utils.h"
#include "framework/core/WallClock.h"

#include <cstdio>

namespace KWB::Utility {

namespace {
void Capture(const std::string& file, int scale) {
    engine::ScreenCapture::CaptureScreenshot((engine::Paths::persistentDataPath() / file).string(), scale);
}
} // namespace

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(engine::KeyCode resizedCapture,
                                                           engine::KeyCode notResizedCapture,
                                                           bool lockingAspects) {
    auto taker = std::make_shared<ScreenShootTaker>();
    taker->lockingAspects = lockingAspects;
    taker->resizedCaptureHotkey = resizedCapture;
    taker->defaultCaptureHotkey = notResizedCapture;
    if (notResizedCapture != engine::KeyCode::None) {
        // The listeners hold only weak references, so they do not keep the taker alive: the caller
        // must hold the returned pointer, or later key presses do nothing.
        std::weak_ptr<ScreenShootTaker> weak = taker;
        KeyListener::AddKey(resizedCapture, [weak](engine::KeyCode key) {
            if (auto t = weak.lock()) t->TakeScreenShot(key);
        });
        KeyListener::AddKey(notResizedCapture, [weak](engine::KeyCode key) {
            if (auto t = weak.lock()) t->SingleCapture(key);
        });
    }
    return taker;
}

void ScreenShootTaker::AddКesolution(ScreenResolution resolution) {
    resolutions = Utils::CopyAndAddToEnd(resolutions, resolution);
}

std::string ScreenShootTaker::BaseName() {
    const std::int64_t day = 86400LL * WallClock::kTicksPerSecond;
    std::int64_t local = WallClock::LocalNowTicks() % day;
    // The remainder of a negative number is negative in C++; adding a day brings it into range, so
    // one second before midnight reads 23-59-59.
    if (local < 0) local += day;
    const int seconds = static_cast<int>(local / WallClock::kTicksPerSecond);
    char text[16];
    // For example, 45296 seconds become 12-34-56.
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string("Sccreenshot_") + text;
}

void ScreenShootTaker::TakeScreenShot(engine::KeyCode key) {
    if (key != resizedCaptureHotkey || !canGetShot) return;
    canGetShot = false;
    // shared_from_this needs a taker owned by a shared_ptr, as Create makes it. The routine keeps
    // its own reference, so a series still ends and restores the screen after the caller lets go.
    CoroutineHandler::Start(Series(shared_from_this()));
}

void ScreenShootTaker::SingleCapture(engine::KeyCode key) {
    if (key != defaultCaptureHotkey) return;
    const std::string base = BaseName();
    engine::Log::Info("Screen shot taken: " + base);
    Capture(base + "(" + std::to_string(engine::Screen::width()) + "x" +
                std::to_string(engine::Screen::height()) + ").png",
            1);
}

engine::Routine ScreenShootTaker::Series(std::shared_ptr<ScreenShootTaker> self) {
    // Taken once, so all images of a series share one time and differ by their size text.
    const std::string base = BaseName();
    engine::Log::Info("Screen shot taken: " + base);
    if (self->OnScreenShutter) self->OnScreenShutter(true);
    // Read before the first size change, since the aspect check and the restoring at the end both
    // rely on it.
    const ScreenResolution current(engine::Screen::width(), engine::Screen::height(), 1);
    const float aspect =
        current.height != 0 ? static_cast<float>(current.width) / static_cast<float>(current.height) : 1.f;
    // A square screen counts as vertical.
    const bool horizontal = aspect > 1.f;
    co_await engine::WaitForEndOfFrame{};
    // The loop runs over a copy because the list may change while the routine is suspended; a size
    // added meanwhile waits for the next series.
    const std::vector<ScreenResolution> sizes = self->resolutions;
    for (const ScreenResolution& size : sizes) {
        if (!size.SetScreen(aspect, horizontal, self->lockingAspects)) continue;
        // This wait puts a frame between the size change and the capture, and the one after the
        // capture keeps the next size change out of the same frame.
        co_await engine::WaitForEndOfFrame{};
        Capture(base + size.ToString(horizontal) + ".png", size.scale);
        co_await engine::WaitForEndOfFrame{};
    }
    engine::Screen::SetResolution(current.width, current.height, false);
    if (self->OnScreenShutter) self->OnScreenShutter(false);
    // Released only after the former size is requested, so that the next series does not start
    // from one of the stored sizes.
    self->canGetShot = true;
}

} // namespace KWB::Utility
