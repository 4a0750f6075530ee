#pragma once
// Finding the scene objects and pictures of the travel levels by the name of a Heroes or Bosses value.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace travel {

/// The first live object of the list with that name, or null.
template <class T> T* Named(const std::vector<engine::Ref<T>>& list, const std::string& name) {
    for (const auto& r : list)
        if (r && r->name() == name) return r.get();
    return nullptr;
}

/// The sprite whose resource name ends in that name, or null.
inline std::shared_ptr<engine::Sprite> SpriteNamed(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                                   const std::string& name) {
    for (const auto& s : list)
        if (s) {
            const std::string& n = s->name();
            const std::size_t slash = n.find_last_of('/');
            if ((slash == std::string::npos ? n : n.substr(slash + 1)) == name) return s;
        }
    return nullptr;
}

/// The element at `i`, or null past the end.
template <class T> T At(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? list[i] : T{};
}

} // namespace travel
