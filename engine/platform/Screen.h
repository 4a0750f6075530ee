#pragma once
// The screen (window) size in pixels, orientation and its permissions, sleep timeout, resolution.
namespace engine {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

class SleepTimeout {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    /// Width of the drawing area in pixels.
    static int width();
    /// Height of the drawing area in pixels.
    static int height();
    /// Dots per inch of the screen (a desktop default unless set).
    static float dpi();
    /// Back ends report the size of the drawing area here.
    static void SetSize(int w, int h);
    /// Asks for a size and mode; the back end reports the size it got.
    static void SetResolution(int w, int h, bool fullScreen);
    /// Whether the last request was full screen.
    static bool fullScreen();
    /// Sets the reported dots per inch (tests, stand-ins).
    static void dpi(float d);

    /// The current orientation.
    static ScreenOrientation orientation();
    /// Asks for an orientation.
    static void orientation(ScreenOrientation o);
    /// Orientations auto-rotation may choose.
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft,
        autorotateToLandscapeRight;
    /// Seconds before the screen sleeps, or a SleepTimeout value.
    static int sleepTimeout;

    /// Back to the defaults (statics reset).
    static void Reset();
};

} // namespace engine
