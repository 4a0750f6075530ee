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
    static int width();
    static int height();
    static float dpi();
    /// Back ends report the size of the drawing area here.
    static void SetSize(int w, int h);
    static void SetResolution(int w, int h, bool fullScreen);
    static bool fullScreen();
    static void dpi(float d);

    static ScreenOrientation orientation();
    static void orientation(ScreenOrientation o);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft,
        autorotateToLandscapeRight;
    static int sleepTimeout;

    static void Reset();
};

} // namespace engine
