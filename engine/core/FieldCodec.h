#pragma once
// How field values are read from scene data and copied by Instantiate.
// Supported: bool, int, float, double, strings, named enums (by name or number), Vector2/3, Quaternion (Euler
// degrees or x,y,z,w), Color ([r,g,b,a] or "#RRGGBB[AA]"), Rect, Matrix4x4, LayerMask, vectors of those,
// references to objects and components ({"ref": "Root/Child", "component": "Type"}, {"template":
// "Resources/path"}), resources by path (std::shared_ptr<T>), and registered records (nested objects).
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Object;
struct TypeInfo;

/// Where a value is being read from, for error lines, and the references to resolve once all objects exist.
class LoadContext {
public:
    std::string file;       ///< the scene or template file
    std::string objectPath; ///< "Root/Child"
    std::string field;      ///< field being read
    bool strict = false;    ///< tests: errors count as failures
    int errors = 0;
    /// Finds an object of the file being read by "Root/Child" path.
    std::function<GameObject*(std::string_view)> findObject;
    std::vector<std::function<void()>> fixups;

    /// Logs "<file>: <objectPath>: field '<field>': <message>".
    void Error(std::string_view message);
    std::string Where() const;
};

/// Maps originals to copies during Instantiate, so references inside the copied tree point into the copy.
class CloneContext {
public:
    std::unordered_map<const Object*, Object*> map;
    template <class T> T* Remap(T* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : dynamic_cast<T*>(it->second);
    }
};

/// The 32-bit mask of physics layers; reads a number or a list of layer names.
struct LayerMask {
    std::uint32_t value = 0;
    constexpr LayerMask() = default;
    /// A mask of raw bits.
    constexpr LayerMask(std::uint32_t v) : value(v) {}
    /// The bits.
    constexpr operator std::uint32_t() const { return value; }
    /// The mask of named layers (names from project data); unknown names are ignored with a log line.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// The layer of a project layer name, or -1.
    static int NameToLayer(std::string_view name);
    /// The project's name of a layer, or empty.
    static std::string LayerToName(int layer);
};

namespace detail {
GameObject* ResolveRefObject(const nlohmann::json& j, LoadContext& ctx);
Component* FindComponentByTypeName(GameObject* g, std::string_view typeName);
/// The referenced component: the one named by "component", else the first that `matches`.
Component* ResolveRefComponent(const nlohmann::json& j, LoadContext& ctx,
                               const std::function<bool(Component*)>& matches);
std::shared_ptr<void> LoadResourceFor(std::type_index type, const std::string& path, LoadContext& ctx);
const TypeInfo* RecordInfo(std::type_index type);
void ReadRecordFields(const TypeInfo& info, const nlohmann::json& j, void* obj, LoadContext& ctx);
void CopyRecordFields(const TypeInfo& info, const void* src, void* dst, CloneContext& ctx);
bool ReadFloat(const nlohmann::json& j, float& out);
} // namespace detail

template <class T, class = void> struct FieldCodec {
    // Registered records.
    static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
        const TypeInfo* info = detail::RecordInfo(typeid(T));
        if (!info) return ctx.Error("no field list for this record type");
        if (!j.is_object()) return ctx.Error("expected an object");
        detail::ReadRecordFields(*info, j, &v, ctx);
    }
    static void Copy(const T& src, T& dst, CloneContext& ctx) {
        if (const TypeInfo* info = detail::RecordInfo(typeid(T)))
            detail::CopyRecordFields(*info, &src, &dst, ctx);
        else if constexpr (std::is_copy_assignable_v<T>)
            dst = src;
    }
};

template <class T> struct PlainCodec {
    static void Copy(const T& src, T& dst, CloneContext&) { dst = src; }
};

template <> struct FieldCodec<bool> : PlainCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer())
            v = j.get<long long>() != 0;
        else
            ctx.Error("expected true or false");
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCodec<T> {
    static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
        if (j.is_number()) {
            double d = j.get<double>();
            if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
                return ctx.Error("number out of range");
            v = static_cast<T>(d);
        } else if (j.is_boolean()) {
            v = j.get<bool>() ? 1 : 0;
        } else {
            ctx.Error("expected a whole number");
        }
    }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCodec<T> {
    static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
        if (j.is_number()) {
            // Beyond the type's range a number is clamped (a float holds no 1e300).
            const double limit = static_cast<double>(std::numeric_limits<T>::max());
            v = static_cast<T>(std::clamp(j.get<double>(), -limit, limit));
        } else {
            ctx.Error("expected a number");
        }
    }
};

template <> struct FieldCodec<std::string> : PlainCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else if (j.is_null())
            v.clear();
        else
            ctx.Error("expected a text");
    }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCodec<E> {
    static void Read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<long long>());
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                if (auto p = ParseEnum<E>(j.get<std::string>(), true)) {
                    v = *p;
                    return;
                }
                return ctx.Error("unknown value \"" + j.get<std::string>() + "\"");
            }
        }
        ctx.Error("expected an enum value");
    }
};

template <> struct FieldCodec<Vector2> : PlainCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx);
};
template <> struct FieldCodec<Vector3> : PlainCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx);
};
template <> struct FieldCodec<Quaternion> : PlainCodec<Quaternion> {
    static void Read(const nlohmann::json& j, Quaternion& v, LoadContext& ctx);
};
template <> struct FieldCodec<Color> : PlainCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx);
};
template <> struct FieldCodec<Rect> : PlainCodec<Rect> {
    static void Read(const nlohmann::json& j, Rect& v, LoadContext& ctx);
};
/// A matrix as 16 numbers, row by row, or as 4 rows of 4.
template <> struct FieldCodec<Matrix4x4> : PlainCodec<Matrix4x4> {
    static void Read(const nlohmann::json& j, Matrix4x4& v, LoadContext& ctx);
};
template <> struct FieldCodec<LayerMask> : PlainCodec<LayerMask> {
    static void Read(const nlohmann::json& j, LayerMask& v, LoadContext& ctx);
};
template <> struct FieldCodec<nlohmann::json> : PlainCodec<nlohmann::json> {
    static void Read(const nlohmann::json& j, nlohmann::json& v, LoadContext&) { v = j; }
};

template <class E> struct FieldCodec<std::vector<E>> {
    static void Read(const nlohmann::json& j, std::vector<E>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) return ctx.Error("expected a list");
        v.clear();
        v.resize(j.size());
        std::string base = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = base + "[" + std::to_string(i) + "]";
            FieldCodec<E>::Read(j[i], v[i], ctx);
        }
        ctx.field = base;
    }
    static void Copy(const std::vector<E>& src, std::vector<E>& dst, CloneContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            FieldCodec<E>::Copy(src[i], dst[i], ctx);
    }
};

template <class T> struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Resolved once every object of the file exists.
        nlohmann::json copy = j;
        Ref<T>* target = &v;
        std::string objectPath = ctx.objectPath, field = ctx.field;
        ctx.fixups.push_back([target, copy, objectPath, field, &ctx] {
            ctx.objectPath = objectPath;
            ctx.field = field;
            if constexpr (std::is_same_v<T, GameObject>) {
                if (GameObject* g = detail::ResolveRefObject(copy, ctx)) *target = Ref<T>(g);
            } else {
                Component* c = detail::ResolveRefComponent(
                    copy, ctx, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
                if (c) *target = Ref<T>(dynamic_cast<T*>(c));
            }
        });
    }
    static void Copy(const Ref<T>& src, Ref<T>& dst, CloneContext& ctx) {
        if (!src.alive()) {
            dst = src;
            return;
        }
        dst = Ref<T>(ctx.Remap(src.get()));
    }
};

template <class T> struct FieldCodec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        std::string path;
        if (j.is_string())
            path = j.get<std::string>();
        else if (j.is_object() && j.contains("asset") && j["asset"].is_string())
            path = j["asset"].get<std::string>();
        else
            return ctx.Error("expected a resource path");
        v = std::static_pointer_cast<T>(detail::LoadResourceFor(typeid(T), path, ctx));
    }
};

} // namespace engine

#include "engine/core/GameObject.h"
