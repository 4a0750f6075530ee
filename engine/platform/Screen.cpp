/*
 * Holds one set of screen values in statics and hands them out as stored; no window is touched
 * here. The size has a single way in, SetSize, which SetResolution uses too, while the other
 * setters store what they are given. A static reset runs Reset to bring back the startup state.
 */
#include "engine/platform/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
// The defaults are written twice, at these definitions and in Reset, so a changed default has to
// be changed in both places.
int s_w = 1280, s_h = 720;
float s_dpi = 96;
bool s_full = false;
ScreenOrientation s_orientation = ScreenOrientation::LandscapeLeft;
const bool s_reset = StaticReset::Register([] { Screen::Reset(); });
} // namespace

bool Screen::autorotateToPortrait = false, Screen::autorotateToPortraitUpsideDown = false,
     Screen::autorotateToLandscapeLeft = true, Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = SleepTimeout::SystemSetting;

int Screen::width() {
    return s_w;
}
int Screen::height() {
    return s_h;
}
float Screen::dpi() {
    return s_dpi;
}
void Screen::dpi(float d) {
    s_dpi = d;
}
void Screen::SetSize(int w, int h) {
    (void)s_reset;
    // Width and height change together or not at all: 1920 by 0 leaves the old size, which keeps
    // both values positive.
    if (w > 0 && h > 0) {
        s_w = w;
        s_h = h;
    }
}
void Screen::SetResolution(int w, int h, bool fullScreen) {
    SetSize(w, h);
    // The mode is stored even when SetSize ignored the size, so (0, 0, true) changes just this
    // flag.
    s_full = fullScreen;
}
bool Screen::fullScreen() {
    return s_full;
}
ScreenOrientation Screen::orientation() {
    return s_orientation;
}
void Screen::orientation(ScreenOrientation o) {
    s_orientation = o;
}

void Screen::Reset() {
    s_w = 1280;
    s_h = 720;
    s_dpi = 96;
    s_full = false;
    s_orientation = ScreenOrientation::LandscapeLeft;
    autorotateToPortrait = autorotateToPortraitUpsideDown = false;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    sleepTimeout = SleepTimeout::SystemSetting;
}

} // namespace engine
