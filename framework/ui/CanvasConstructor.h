#pragma once
// Builds user-interface objects in code. A canvas made here is a root object with a canvas of the given
// render mode, a canvas scaler that scales with the screen size (match mode Expand) and a graphic raycaster.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace KWB {

class CanvasConstructor {
public:
    /// A root canvas object named `nameObj`; its rectangle transform is given back in `rectTransform`.
    static engine::Canvas* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                        engine::RectTransform*& rectTransform);
    /// The same with the canvas's sorting order set; answers the rectangle transform.
    static engine::RectTransform* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                               int sortingOrder);
};

} // namespace KWB
