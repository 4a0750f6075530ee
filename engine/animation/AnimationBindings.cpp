/*
 * Holds tables from component type to accessor functions, so that animation code can write to
 * components without knowing their classes. Registration fills the tables; lookups then scan an
 * object's live components in order. Colour, sprite and sorting order match the exact runtime
 * type, while named properties and FindComponent also follow the chain of registered base types.
 */
#include "engine/animation/AnimationBindings.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct ColorAccess {
    AnimationBindings::ColorGet get;
    AnimationBindings::ColorSet set;
};

struct State {
    std::unordered_map<std::type_index, ColorAccess> colors;
    std::unordered_map<std::type_index, AnimationBindings::SpriteSet> sprites;
    std::unordered_map<std::type_index, AnimationBindings::OrderSet> orders;
    // The bindings are shared, so a caller that kept one can still use it after the table entry is
    // replaced or the state is reset.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const PropertyBinding>, std::less<>>
        properties;
};
State s_state;
// A reset empties every table, so types must be registered again before lookups find anything.
const bool s_reset = StaticReset::Register([] { s_state = State{}; });

// The first live component whose dynamic type is a key of the map. A class derived from a
// registered type is not matched and needs its own registration.
template <class Map> Component* FindIn(const Map& map, const GameObject* go) {
    if (!go || map.empty()) return nullptr;
    for (auto& c : go->components()) {
        Component* comp = c.get();
        if (!comp->alive()) continue;
        if (map.count(std::type_index(typeid(*comp)))) return comp;
    }
    return nullptr;
}

} // namespace

void AnimationBindings::RegisterProperty(std::type_index type, std::string property, PropertyKind kind,
                                         std::function<void(Component*, const float* v)> set) {
    auto b = std::make_shared<PropertyBinding>();
    b->kind = kind;
    b->set = std::move(set);
    // Registering the same type and property again replaces the table entry; bindings handed out
    // earlier keep the old setter.
    s_state.properties[{type, std::move(property)}] = std::move(b);
}

std::shared_ptr<const PropertyBinding> AnimationBindings::FindProperty(std::string_view typeName,
                                                                       std::string_view property) {
    // Starts at the named type and moves to its bases, so a setter registered for a derived type
    // hides one of the same name on a base. An unknown type name ends the loop at once and gives
    // null.
    for (const TypeInfo* t = TypeRegistry::Find(typeName); t; t = t->base) {
        auto it =
            s_state.properties.find(std::pair<std::type_index, std::string>(t->type, std::string(property)));
        if (it != s_state.properties.end()) return it->second;
    }
    return nullptr;
}

Component* AnimationBindings::FindComponent(const GameObject* go, std::string_view typeName) {
    if (!go) return nullptr;
    for (auto& c : go->components()) {
        if (!c->alive()) continue;
        for (const TypeInfo* t = TypeRegistry::Of(c.get()); t; t = t->base)
            if (t->name == typeName) return c.get();
    }
    return nullptr;
}

void AnimationBindings::RegisterColor(std::type_index type, ColorGet get, ColorSet set) {
    s_state.colors[type] = {std::move(get), std::move(set)};
}
void AnimationBindings::RegisterSprite(std::type_index type, SpriteSet set) {
    s_state.sprites[type] = std::move(set);
}
void AnimationBindings::RegisterSortingOrder(std::type_index type, OrderSet set) {
    s_state.orders[type] = std::move(set);
}

Component* AnimationBindings::FindColorTarget(const GameObject* go) {
    return FindIn(s_state.colors, go);
}

// White stands in for a null component, an unregistered type and an empty getter, so callers get a
// usable colour in each case.
Color AnimationBindings::GetColor(Component* c) {
    if (!c) return Color::white();
    auto it = s_state.colors.find(typeid(*c));
    return it != s_state.colors.end() && it->second.get ? it->second.get(c) : Color::white();
}

void AnimationBindings::SetColor(Component* c, Color v) {
    if (!c) return;
    auto it = s_state.colors.find(typeid(*c));
    if (it != s_state.colors.end() && it->second.set) it->second.set(c, v);
}

bool AnimationBindings::SetSprite(const GameObject* go, const std::string& spritePath) {
    Component* c = FindIn(s_state.sprites, go);
    if (!c) return false;
    // FindIn has just matched this type in the same map, so the index operator finds an entry and
    // does not insert one.
    s_state.sprites[typeid(*c)](c, spritePath);
    return true;
}

bool AnimationBindings::SetSortingOrder(const GameObject* go, int order) {
    Component* c = FindIn(s_state.orders, go);
    if (!c) return false;
    s_state.orders[typeid(*c)](c, order);
    return true;
}

} // namespace engine
