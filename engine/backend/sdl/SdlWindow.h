#pragma once
// The game window: a resizable SDL window (1280 x 720 by default) with an accelerated renderer when there is
// one (software otherwise), vsync, the mouse and keyboard fed into Input, and window events reported to
// Application (minimise/restore as pause, focus, close as quit). Frames are measured and capped at 1/3 s.
#include <functional>
#include <string>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title; ///< the window's title (the app passes the product name)
    bool vsync = true;
    long frames = -1;    ///< stop after this many frames (-1: until the game quits or the window closes)
    double seconds = -1; ///< stop after this much real time (-1: no limit)
    std::function<void(long frame)> afterFrame; ///< called after each shown frame
    std::string screenshot; ///< PNG of the last frame, written before it is shown (empty: none)
};

/// Whether a window can be opened here (a display is named and SDL's video starts).
bool WindowAvailable();

/// Opens the window, installs its render device and runs frames until a limit, a quit request or the window
/// closing. Answers the number of frames run, or -1 (with a log line) when no window could be opened.
/// The engine must be initialised. The window stays open until the next call or ShutdownWindow.
long RunWindowed(const WindowOptions& options);

/// Closes the window (after the engine shut down, or before running headless instead).
void ShutdownWindow();

} // namespace engine
