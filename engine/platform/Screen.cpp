#include "engine/platform/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
int g_w = 1280, g_h = 720;
float g_dpi = 96;
bool g_full = false;
ScreenOrientation g_orientation = ScreenOrientation::LandscapeLeft;
const bool g_reset = StaticReset::Register([] { Screen::Reset(); });
} // namespace

bool Screen::autorotateToPortrait = false, Screen::autorotateToPortraitUpsideDown = false,
     Screen::autorotateToLandscapeLeft = true, Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = SleepTimeout::SystemSetting;

int Screen::width() {
    return g_w;
}
int Screen::height() {
    return g_h;
}
float Screen::dpi() {
    return g_dpi;
}
void Screen::dpi(float d) {
    g_dpi = d;
}
void Screen::SetSize(int w, int h) {
    (void)g_reset;
    if (w > 0 && h > 0) {
        g_w = w;
        g_h = h;
    }
}
void Screen::SetResolution(int w, int h, bool fullScreen) {
    SetSize(w, h);
    g_full = fullScreen;
}
bool Screen::fullScreen() {
    return g_full;
}
ScreenOrientation Screen::orientation() {
    return g_orientation;
}
void Screen::orientation(ScreenOrientation o) {
    g_orientation = o;
}

void Screen::Reset() {
    g_w = 1280;
    g_h = 720;
    g_dpi = 96;
    g_full = false;
    g_orientation = ScreenOrientation::LandscapeLeft;
    autorotateToPortrait = autorotateToPortraitUpsideDown = false;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    sleepTimeout = SleepTimeout::SystemSetting;
}

} // namespace engine
