#pragma once
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace KWB {

class RectTransformUtils {
public:
    /// Moves the pivot to (0.5, 0.5) and shifts the anchored position so the widget stays where it was.
    static void CenterPivot(engine::RectTransform* rt);
    /// The component-wise product of the items, starting from (1, 1).
    static engine::Vector2 MultiplyV2(const std::vector<engine::Vector2>& items);
};

} // namespace KWB
