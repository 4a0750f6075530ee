#pragma once
// One object under the pointer, as found by a raycaster.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;   ///< drawing order within the canvas (higher is drawn later, on top)
    bool ui = false; ///< found on a canvas (rather than a 2D collider)
    Vector3 worldPosition;
    Vector2 screenPosition;
    /// Whether the hit object still exists.
    bool isValid() const { return gameObject.alive(); }
};

} // namespace engine
