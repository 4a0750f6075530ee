#pragma once
// The mark of the scene offer types the loader creates when it first builds its offer list. Marking is a
// registration list: each layer's type list calls Add<T> in declaration order, and the loader creates one
// instance of every marked type, in that order, with its parameterless constructor.
#include "engine/core/TypeRegistry.h"
#include "framework/scenes/ISceneOffer.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace KWB::SceneManagement {

class InitializeSceneOfferAttribute {
public:
    static constexpr const char* attribute = "InitializeSceneOffer";

    struct Entry {
        std::string fullName;
        /// Null for a marked type that is not a scene offer.
        std::function<std::shared_ptr<ISceneOffer>()> create;
    };

    /// Marks T (registered as a record type under `fullName`).
    template <class T> static void Add(std::string fullName) {
        static_assert(std::is_default_constructible_v<T>, "a marked offer needs a parameterless constructor");
        engine::TypeRegistry::Record<T>(fullName).Mark(attribute);
        Entry e;
        e.fullName = std::move(fullName);
        if constexpr (std::is_base_of_v<ISceneOffer, T>)
            e.create = [] { return std::shared_ptr<ISceneOffer>(std::make_shared<T>()); };
        put(typeid(T), std::move(e));
    }
    /// The marked types in declaration order.
    static std::vector<Entry> Marked();

private:
    static void put(std::type_index type, Entry e);
};

} // namespace KWB::SceneManagement
