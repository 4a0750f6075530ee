#pragma once
// Base of a scene component found on first use: Instance searches the loaded scenes for the first active T
// while none is cached (or the cached one was destroyed) and logs an error on every access that finds none.
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <typeinfo>

template <class T> class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!instance.alive()) instance = engine::Object::FindObjectOfType<T>();
        if (!instance.alive())
            engine::Log::Error("An instance of " + TypeName() +
                               " is needed in the scene, but there is none.");
        return instance.get();
    }

protected:
    inline static engine::Ref<T> instance;

private:
    /// The type's registered name (the compiler's name when it is not registered).
    static std::string TypeName() {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(T));
        return info ? info->name : typeid(T).name();
    }
};
