#pragma once
// The persistent object "ServiceContainer" that carries the framework's services: made on first need, moved
// to the persistent scene, with a child "EventSystem" (input event system and standalone input module) and,
// on first need, the overlay canvas "ServiceCanvas" (sorting order 32766) for service screens.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace KWB {

class ServiceContainer {
public:
    static constexpr int kCanvasSortingOrder = 32766;

    /// The container (made when missing).
    static engine::GameObject* gameObject();
    /// The container if it exists, else null (never makes it).
    static engine::GameObject* container();
    /// The root of the service canvas (made when missing).
    static engine::RectTransform* canvas_container();

    /// Adds a new component of type T to the container.
    template <class T> static T* AddComponent() { return gameObject()->AddComponent<T>(); }
    /// Instantiates a template under the container, in its local space.
    static engine::GameObject* Instantiate(const engine::GameObject* original);
    /// Instantiates a template on the service canvas with the template's anchored position; with
    /// `add_beginning` it becomes the canvas's first child (drawn below the screens added before it).
    static engine::GameObject* InstantiateUI(const engine::GameObject* original, bool add_beginning);

    /// Makes the container when it does not exist (engine alive test).
    static void CheckContainer();
    /// Makes the canvas when it does not exist.
    static void CheckCanvas();
};

} // namespace KWB
