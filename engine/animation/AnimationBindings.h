#pragma once
// How animation data reaches component values the animation module does not know by type: colour and sprite
// of renderers and graphics. A component type registers a getter and setter once (in its module's
// registration function); animators and skeletons then find the first component of the object whose type is
// registered.
// Named properties: clip tracks that name a component type and a property ({"component": "CanvasGroup",
// "property": "alpha"}) write through a setter registered for that type or one of its registered bases
// (Behaviour's "enabled" serves every behaviour). The value is a float, a bool or a two-float vector.
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

/// What a named property takes.
enum class PropertyKind { Float, Bool, Vector2 };

/// A registered property setter: `set` reads one value (Float, Bool: v[0]; Vector2: v[0], v[1]).
struct PropertyBinding {
    PropertyKind kind = PropertyKind::Float;
    std::function<void(Component*, const float* v)> set;
};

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

    /// Registers a named property of the component type registered under `typeName` (a TypeRegistry name).
    static void RegisterProperty(std::type_index type, std::string property, PropertyKind kind,
                                 std::function<void(Component*, const float* v)> set);
    /// The setter of `property` for the registered type `typeName` or its nearest base, or null.
    static std::shared_ptr<const PropertyBinding> FindProperty(std::string_view typeName,
                                                               std::string_view property);
    /// The first live component of `go` of the registered type `typeName` (or derived from it), or null.
    static Component* FindComponent(const GameObject* go, std::string_view typeName);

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
