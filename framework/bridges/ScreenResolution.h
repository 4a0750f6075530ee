#pragma once
// A screen size of the screenshot series and its capture multiplier.
#include <string>

namespace KWB::Utility {

struct ScreenResolution {
    ScreenResolution() = default;
    ScreenResolution(int width_, int height_, int scale_) : width(width_), height(height_), scale(scale_) {}

    /// "(WxH)" of the captured size; the sides swapped unless `isHorizontal`.
    std::string ToString(bool isHorizontal) const;
    /// Sets the screen (not full screen) to the size in the orientation; false, with a warning, when
    /// `lock_aspects` and its aspect differs from `screenAspect` by more than 0.1.
    bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;
    /// Nothing on the device.
    static void SetScreenResolution(int) {}
    static int GetResolutionIndex() { return 0; }

    int width = 0;
    int height = 0;
    int scale = 1;
};

} // namespace KWB::Utility
