#pragma once
// Screenshots as PNG files. A requested capture is taken at the end of the frame, after everything of the
// frame was drawn. Periodic captures write "<dir>/frame_000123.png" (the frame number) every N frames.
#include <filesystem>
#include <string>

namespace engine {

class ScreenCapture {
public:
    /// Writes the screen to `path` at the end of this frame (`superSize` is accepted and ignored: the
    /// capture has the screen's size). Parent folders are made.
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    /// Captures every `n` frames into `dir` (n <= 0 stops).
    static void CaptureEvery(int n, std::filesystem::path dir);
    /// Writes the pixels now held by the render device (the last finished frame); false with a log line
    /// when it cannot.
    static bool WriteNow(const std::filesystem::path& file);
    /// While on, only the frames that are captured (a periodic capture or a request made before drawing)
    /// and a frame that asks to quit are drawn; a request made after drawing is taken at the end of the next
    /// drawn frame.
    static void DrawOnlyCapturedFrames(bool on);
    /// Sets the render device's skip switch for this frame (the engine calls this before drawing).
    static void BeforeDrawing();
    /// Takes the captures due (the engine calls this at the end of every frame).
    static void EndOfFrame();
    /// Number of files written since the engine started.
    static int filesWritten();
    /// Number of captures that could not be written since the engine started.
    static int filesFailed();
};

} // namespace engine
