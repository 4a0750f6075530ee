#pragma once
// How animation data reaches component values the animation module does not know by type: colour and sprite
// of renderers and graphics. A component type registers a getter and setter once (in its module's
// registration function); animators and skeletons then find the first component of the object whose type is
// registered.
#include "engine/math/Color.h"

#include <functional>
#include <string>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

class AnimationBindings {
public:
    using ColorGet = std::function<Color(Component*)>;
    using ColorSet = std::function<void(Component*, Color)>;
    using SpriteSet = std::function<void(Component*, const std::string& spritePath)>;
    using OrderSet = std::function<void(Component*, int order)>;

    /// Colour tracks write through these for components of `type`.
    static void RegisterColor(std::type_index type, ColorGet get, ColorSet set);
    /// Sprite tracks write the resource path of a sprite through this.
    static void RegisterSprite(std::type_index type, SpriteSet set);
    /// Skeletons set the sorting order of their parts through this.
    static void RegisterSortingOrder(std::type_index type, OrderSet set);

    /// The first component of `go` with a registered colour access, or null.
    static Component* FindColorTarget(const GameObject* go);
    /// The colour of a component with a registered colour access.
    static Color GetColor(Component* c);
    /// Sets that colour.
    static void SetColor(Component* c, Color v);
    /// Sets the sprite of the first registered component of `go`; false when it has none.
    static bool SetSprite(const GameObject* go, const std::string& spritePath);
    /// Sets the sorting order of the first registered component of `go`; false when it has none.
    static bool SetSortingOrder(const GameObject* go, int order);
};

} // namespace engine
