#pragma once
// Registered types: components and records (settings assets, nested values) with their fields, and the
// methods callable by name (timed calls, routines, event bindings, animation events).
// Each layer lists its types in one function (engine::RegisterTypes, KWB::RegisterTypes, ...):
//   TypeRegistry::Component<Foo>("Foo").Base<Behaviour>().Field("speed", &Foo::speed).Method("Jump",
//   &Foo::Jump); TypeRegistry::Record<Settings>("Settings").Field("volume", &Settings::volume);
// Field lists serve scene loading, instantiation and settings assets alike; a field missing from a file keeps
// its default. An unknown name logs once and does nothing.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class LoadContext;
class CloneContext;

/// A constant argument of an event binding or animation event.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct FieldInfo {
    std::string name;
    std::function<void(const nlohmann::json&, void* obj, LoadContext&)> read;
    std::function<void(const void* src, void* dst, CloneContext&)> copy;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    std::function<std::unique_ptr<engine::Component>()> create; ///< components only
    HookMask hooks = 0;
    int order = 0;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(engine::Component*)>, std::less<>> methods;
    std::map<std::string, std::function<void(engine::Component*, const Argument&)>, std::less<>> argMethods;
    std::map<std::string, std::function<Routine(engine::Component*)>, std::less<>> routines;

    /// Field by name, searched up the base types.
    const FieldInfo* FindField(std::string_view n) const;
    /// The registered method of that name (bases included), or null.
    const std::function<void(engine::Component*)>* FindMethod(std::string_view n) const;
    /// The registered method with an argument of that name, or null.
    const std::function<void(engine::Component*, const Argument&)>* FindArgMethod(std::string_view n) const;
    /// The registered routine of that name, or null.
    const std::function<Routine(engine::Component*)>* FindRoutine(std::string_view n) const;
    /// Every field of this type and its bases, bases first.
    std::vector<const FieldInfo*> AllFields() const;
};

template <class T> class TypeBuilder;

class TypeRegistry {
public:
    /// Registers a component type under `name`; the builder lists its fields and methods.
    template <class T> static TypeBuilder<T> Component(std::string name, int executionOrder = 0);
    /// Registers a plain record type (settings assets, nested values).
    template <class T> static TypeBuilder<T> Record(std::string name);

    /// The type registered under `name`, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The registration of a C++ type, or null.
    static const TypeInfo* Find(std::type_index type);
    /// The most derived registered type of a live object.
    static const TypeInfo* Of(const engine::Component* c) { return c ? Find(typeid(*c)) : nullptr; }
    /// Every registered component type, in registration order.
    static std::vector<const TypeInfo*> Components();
    /// Registered types marked with an attribute name, in registration order.
    static std::vector<const TypeInfo*> Marked(std::string_view attribute);
    /// Adds an attribute mark to a registered type.
    static void Mark(std::type_index type, std::string attribute);

    /// Calls a registered method of `c` by name; false (and one log line) when the type has none.
    static bool CallMethod(engine::Component* c, std::string_view method, const Argument& arg = {});
    /// Reads a registered record's fields from JSON over the values `obj` already holds.
    static void ReadRecord(const TypeInfo& info, const nlohmann::json& j, void* obj, LoadContext& ctx);

    /// The registration behind Component and Record.
    static TypeInfo& Register(std::type_index type, std::string name, bool component);
    /// Drops every registration (tests re-register through the layer lists).
    static void Clear();
};

int ExecutionOrderOf(const std::type_info& type);

} // namespace engine

#include "engine/core/FieldCodec.h"

namespace engine {

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    /// Inherit fields and methods of a registered base type.
    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        m_info.base = TypeRegistry::Find(typeid(B));
        return *this;
    }
    template <class F> TypeBuilder& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](const nlohmann::json& j, void* obj, LoadContext& ctx) {
            FieldCodec<F>::Read(j, static_cast<T*>(obj)->*member, ctx);
        };
        f.copy = [member](const void* src, void* dst, CloneContext& ctx) {
            FieldCodec<F>::Copy(static_cast<const T*>(src)->*member, static_cast<T*>(dst)->*member, ctx);
        };
        m_info.fields.push_back(std::move(f));
        return *this;
    }
    /// A field read and copied through a getter and a setter (properties).
    template <class F> TypeBuilder& Property(std::string name, F (T::*get)() const, void (T::*set)(F)) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [get, set](const nlohmann::json& j, void* obj, LoadContext& ctx) {
            T* t = static_cast<T*>(obj);
            std::decay_t<F> v = (t->*get)();
            FieldCodec<std::decay_t<F>>::Read(j, v, ctx);
            (t->*set)(v);
        };
        f.copy = [get, set](const void* src, void* dst, CloneContext&) {
            (static_cast<T*>(dst)->*set)((static_cast<const T*>(src)->*get)());
        };
        m_info.fields.push_back(std::move(f));
        return *this;
    }
    /// A method callable by name: void(), void(A) for A in bool/int/float/string, or a routine.
    template <class TM> TypeBuilder& Method(std::string name, void (TM::*m)()) {
        m_info.methods[name] = [m](engine::Component* c) { (static_cast<T*>(c)->*m)(); };
        return *this;
    }
    template <class TM, class A> TypeBuilder& Method(std::string name, void (TM::*m)(A)) {
        using D = std::decay_t<A>;
        m_info.argMethods[name] = [m](engine::Component* c, const Argument& arg) {
            (static_cast<T*>(c)->*m)(ArgumentAs<D>(arg));
        };
        return *this;
    }
    template <class TM> TypeBuilder& Method(std::string name, Routine (TM::*m)()) {
        m_info.routines[name] = [m](engine::Component* c) { return (static_cast<T*>(c)->*m)(); };
        return *this;
    }
    /// Marks the type with an attribute name (see TypeRegistry::Marked).
    TypeBuilder& Mark(std::string attribute) {
        TypeRegistry::Mark(typeid(T), std::move(attribute));
        return *this;
    }
    TypeInfo& info() { return m_info; }

    template <class D> static D ArgumentAs(const Argument& a) {
        if constexpr (std::is_same_v<D, bool>) {
            if (auto* b = std::get_if<bool>(&a)) return *b;
            if (auto* i = std::get_if<int>(&a)) return *i != 0;
            return false;
        } else if constexpr (std::is_same_v<D, int>) {
            if (auto* i = std::get_if<int>(&a)) return *i;
            if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
            if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
            return 0;
        } else if constexpr (std::is_same_v<D, float>) {
            if (auto* f = std::get_if<float>(&a)) return *f;
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
            return 0.f;
        } else if constexpr (std::is_same_v<D, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            return std::string();
        } else if constexpr (std::is_pointer_v<D>) {
            if (auto* r = std::get_if<Ref<Object>>(&a)) return dynamic_cast<D>(r->get());
            return nullptr;
        } else {
            static_assert(sizeof(D) == 0, "unsupported argument type");
        }
    }

private:
    TypeInfo& m_info;
};

template <class T> TypeBuilder<T> TypeRegistry::Component(std::string name, int executionOrder) {
    static_assert(std::is_base_of_v<engine::Component, T>);
    TypeInfo& info = Register(typeid(T), std::move(name), true);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<engine::Component>(new T()); };
    if constexpr (!std::is_abstract_v<T>) info.hooks = HookMaskOf<T>();
    info.order = executionOrder;
    return TypeBuilder<T>(info);
}

template <class T> TypeBuilder<T> TypeRegistry::Record(std::string name) {
    return TypeBuilder<T>(Register(typeid(T), std::move(name), false));
}

} // namespace engine
