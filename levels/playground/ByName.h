#pragma once
// Calls a registered method of the behaviour of a registered type name on an object: how the city levels
// reach a hazard's behaviour that another level's code provides.
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string_view>

/// Calls `method` on every component of `obj` registered as `type` (nothing for null or none).
inline void CallByName(engine::GameObject* obj, std::string_view type, std::string_view method) {
    if (!obj) return;
    for (const auto& c : obj->components()) {
        const engine::TypeInfo* t = engine::TypeRegistry::Of(c.get());
        if (t && t->name == type) engine::TypeRegistry::CallMethod(c.get(), method);
    }
}
