/*
 * Names a screenshot size and applies it to the screen. Width and height are stored for the
 * horizontal orientation, and both methods swap them for the vertical one.
 */
#include "framework/bridges/ScreenResolution.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

#include <cmath>
#include <sstream>

namespace KWB::Utility {

// 1920x1080 at scale 2 gives "(3840x2160)", or "(2160x3840)" when vertical.
std::string ScreenResolution::ToString(bool isHorizontal) const {
    const int w = width * scale;
    const int h = height * scale;
    return "(" + std::to_string(isHorizontal ? w : h) + "x" + std::to_string(isHorizontal ? h : w) + ")";
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
    const int first = isHorizontal ? width : height;
    const int second = isHorizontal ? height : width;
    if (lock_aspects) {
        // A zero side gives aspect 0 instead of a division by zero. 1920x1080 (1.78) passes for a
        // screen of 1.7 but not for 1.5.
        const float aspect = second != 0 ? static_cast<float>(first) / static_cast<float>(second) : 0.f;
        if (std::fabs(aspect - screenAspect) > 0.1f) {
            std::ostringstream text;
            text << "The current aspect ratio[" << screenAspect << "] is too different from the required ("
                 << first << "x" << second << ")[" << aspect << "]";
            engine::Log::Warning(text.str());
            return false;
        }
    }
    // The scale is left out here; it multiplies only the capture.
    engine::Screen::SetResolution(first, second, false);
    return true;
}

} // namespace KWB::Utility
