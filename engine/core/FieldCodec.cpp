/*
 * Reads JSON scene values into engine values and reports bad ones through LoadContext without
 * stopping the load. ReadRecordFields walks the keys of a record and hands each value to the
 * reader of its field. The vector, rotation, colour, rect and matrix codecs parse into a local
 * first, so a rejected value leaves the target as it was. References take a later route: Ref
 * fields queue fixups that call ResolveRefObject or ResolveRefComponent, and those look objects up
 * through ctx.findObject.
 */
#include "engine/core/FieldCodec.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

std::string LoadContext::Where() const {
    std::string w = file;
    if (!objectPath.empty()) w += ": " + objectPath;
    if (!field.empty()) w += ": field '" + field + "'";
    return w;
}

// Counts the error whether strict or not; strict only picks the log level. Nothing is thrown, so
// callers must return or skip the value themselves.
void LoadContext::Error(std::string_view message) {
    ++errors;
    std::string line = Where() + ": " + std::string(message);
    if (strict)
        Log::Error(line);
    else
        Log::Warning(line);
}

namespace detail {

// Clamps while still a double, because casting a double beyond float's range is undefined: 1e300
// becomes about 3.4e38. `out` is untouched when this returns false.
bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double limit = std::numeric_limits<float>::max();
    out = static_cast<float>(std::clamp(j.get<double>(), -limit, limit));
    return true;
}

namespace {
// An array is read by position and must hold minN to maxN numbers. An object is read by key, and
// minN does not apply: a missing key leaves out[i] alone, so callers preload `out` with the
// defaults they want. A failure can come after some elements were written, so `out` should be a
// temporary.
bool readFloats(const nlohmann::json& j, float* out, std::size_t minN, std::size_t maxN,
                const char* const* keys) {
    if (j.is_array()) {
        if (j.size() < minN || j.size() > maxN) return false;
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        // The contains test must come first, since operator[] on a const json needs the key to
        // exist.
        for (std::size_t i = 0; i < maxN; ++i)
            if (j.contains(keys[i]) && !ReadFloat(j[keys[i]], out[i])) return false;
        return true;
    }
    return false;
}
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};
} // namespace

// "template" is looked at first and wins over "ref" when an object has both. A plain string counts
// as a "ref" path.
GameObject* ResolveRefObject(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_object() && j.contains("template") && j["template"].is_string()) {
        auto path = j["template"].get<std::string>();
        auto tpl = Resources::Load<GameObject>(path);
        if (!tpl) ctx.Error("template '" + path + "' not found");
        return tpl.get();
    }
    std::string path;
    if (j.is_string())
        path = j.get<std::string>();
    else if (j.is_object() && j.contains("ref") && j["ref"].is_string())
        path = j["ref"].get<std::string>();
    else {
        ctx.Error("expected a reference {\"ref\": \"Path/To/Object\"}");
        return nullptr;
    }
    // With no findObject set, a path is reported as an unknown object.
    GameObject* g = ctx.findObject ? ctx.findObject(path) : nullptr;
    if (!g) ctx.Error("reference to unknown object '" + path + "'");
    return g;
}

Component* FindComponentByTypeName(GameObject* g, std::string_view typeName) {
    const TypeInfo* want = TypeRegistry::Find(typeName);
    // Both names are answered before the registry result is checked, so they work unregistered.
    // "RectTransform" may yield a plain Transform here; ResolveRefComponent's `matches` test then
    // decides whether it fits.
    if (typeName == "Transform" || typeName == "RectTransform") return g->transform();
    if (!want) return nullptr;
    for (auto& c : g->components()) {
        // Climbs the base types, so naming a base type finds the first component derived from it.
        for (const TypeInfo* t = TypeRegistry::Of(c.get()); t; t = t->base)
            if (t == want) return c.get();
    }
    return nullptr;
}

// A component named explicitly is not replaced by a fitting one when it fails `matches`; the
// reference stays unresolved with an error. When the object itself is missing, ResolveRefObject
// has already logged it.
Component* ResolveRefComponent(const nlohmann::json& j, LoadContext& ctx,
                               const std::function<bool(Component*)>& matches) {
    GameObject* g = ResolveRefObject(j, ctx);
    if (!g) return nullptr;
    if (j.is_object() && j.contains("component") && j["component"].is_string()) {
        std::string type = j["component"].get<std::string>();
        Component* c = FindComponentByTypeName(g, type);
        if (!c)
            ctx.Error("referenced object has no component " + type);
        else if (!matches(c))
            ctx.Error("component " + type + " does not fit the field's type");
        else
            return c;
        return nullptr;
    }
    for (auto& c : g->components())
        if (matches(c.get())) return c.get();
    ctx.Error("referenced object has no component of the field's type");
    return nullptr;
}

std::shared_ptr<void> LoadResourceFor(std::type_index type, const std::string& path, LoadContext& ctx) {
    // An empty path means "no resource" and is no error, unlike a path that fails to load.
    if (path.empty()) return nullptr;
    auto r = Resources::LoadAny(type, path, false);
    if (!r) ctx.Error("resource '" + path + "' not found");
    return r;
}

const TypeInfo* RecordInfo(std::type_index type) {
    return TypeRegistry::Find(type);
}

void ReadRecordFields(const TypeInfo& info, const nlohmann::json& j, void* obj, LoadContext& ctx) {
    // ctx.field grows into a dotted path for error lines: inside "stats", the key "hp" becomes
    // "stats.hp". The base is put back at the end so the caller's next message names the right
    // field.
    std::string base = ctx.field;
    for (auto& [key, value] : j.items()) {
        // These keys are skipped without an error, even if the record has a field called
        // "enabled".
        if (key == "enabled" || key.starts_with("//")) continue;
        const FieldInfo* f = info.FindField(key);
        // "type" names the component's type, unless the record has a field of that name and the value
        // names no registered type.
        if (key == "type" && (!f || !value.is_string() || TypeRegistry::Find(value.get<std::string>())))
            continue;
        ctx.field = base.empty() ? key : base + "." + key;
        if (!f) {
            ctx.Error("unknown field of " + info.name);
            continue;
        }
        // An exception costs only this one field; the loop goes on. If it came from inside a list,
        // ctx.field still holds the element, such as "items[2]", and the message names it.
        try {
            f->read(value, obj, ctx);
        } catch (const std::exception& e) {
            ctx.Error(std::string("bad value: ") + e.what());
        }
    }
    ctx.field = base;
}

void CopyRecordFields(const TypeInfo& info, const void* src, void* dst, CloneContext& ctx) {
    for (const FieldInfo* f : info.AllFields())
        f->copy(src, dst, ctx);
}

} // namespace detail

// A third number is accepted and ignored: [1, 2, 3] gives (1, 2).
void FieldCodec<Vector2>::Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx) {
    float f[4] = {v.x, v.y, 0, 0};
    if (!detail::readFloats(j, f, 2, 3, detail::kXyzw)) return ctx.Error("expected [x, y]");
    v = {f[0], f[1]};
}

void FieldCodec<Vector3>::Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx) {
    float f[4] = {v.x, v.y, v.z, 0};
    if (!detail::readFloats(j, f, 2, 3, detail::kXyzw)) return ctx.Error("expected [x, y, z]");
    // A two-number array sets z to 0, while an object without "z" keeps the current one. Over (7,
    // 8, 9), [1, 2] gives (1, 2, 0) but {"x": 1} gives (1, 8, 9).
    v = {f[0], f[1], j.is_array() && j.size() == 2 ? 0.f : f[2]};
}

void FieldCodec<Quaternion>::Read(const nlohmann::json& j, Quaternion& v, LoadContext& ctx) {
    if (j.is_number()) {
        // A single number is a turn about z in degrees. It is wrapped as a double before
        // narrowing, so large angles keep their precision: 725 becomes 5.
        v = Quaternion::Euler(0, 0, static_cast<float>(std::fmod(j.get<double>(), 360.0)));
        return;
    }
    if (j.is_array() && j.size() == 4) {
        float f[4];
        if (!detail::readFloats(j, f, 4, 4, detail::kXyzw)) return ctx.Error("expected [x, y, z, w]");
        v = Quaternion(f[0], f[1], f[2], f[3]).normalized();
        return;
    }
    // Starts from zero, not from the current rotation, so omitted angles are 0: [90] turns about x
    // only. An object is always taken as Euler angles, and its "w" is not read.
    float f[4] = {0, 0, 0, 0};
    if (!detail::readFloats(j, f, 1, 3, detail::kXyzw)) return ctx.Error("expected Euler degrees [x, y, z]");
    v = Quaternion::Euler(f[0], f[1], f[2]);
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" reads as 255, 128,
        // 0, 255.
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = s.size() == 6   ? std::sscanf(s.c_str(), "%02x%02x%02x", &r, &g, &b)
                : s.size() == 8 ? std::sscanf(s.c_str(), "%02x%02x%02x%02x", &r, &g, &b, &a)
                                : 0;
        if (n < 3) return ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        v = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
        return;
    }
    // Alpha is preset to 1 instead of v.a: an object without "a" becomes opaque, while missing r,
    // g or b keep their current values.
    float f[4] = {v.r, v.g, v.b, 1};
    if (!detail::readFloats(j, f, 3, 4, detail::kRgba)) return ctx.Error("expected [r, g, b, a]");
    v = {f[0], f[1], f[2], (j.is_array() && j.size() == 3) ? 1.f : f[3]};
}

void FieldCodec<Rect>::Read(const nlohmann::json& j, Rect& v, LoadContext& ctx) {
    // The current values are preloaded, so {"width": 10} changes only the width; an array must
    // give all four.
    float f[4] = {v.x, v.y, v.width, v.height};
    if (!detail::readFloats(j, f, 4, 4, detail::kRect)) return ctx.Error("expected [x, y, width, height]");
    v = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<Matrix4x4>::Read(const nlohmann::json& j, Matrix4x4& v, LoadContext& ctx) {
    Matrix4x4 r;
    bool ok = j.is_array() && (j.size() == 16 || j.size() == 4);
    for (std::size_t i = 0; ok && j.size() == 16 && i < 16; ++i)
        ok = detail::ReadFloat(j[i], r.m[i]);
    // Four elements are taken as rows, stored row by row: row 1, column 2 lands in m[6]. `ok`
    // stops both loops at the first bad element.
    for (std::size_t row = 0; ok && j.size() == 4 && row < 4; ++row) {
        ok = j[row].is_array() && j[row].size() == 4;
        for (std::size_t col = 0; ok && col < 4; ++col)
            ok = detail::ReadFloat(j[row][col], r.m[row * 4 + col]);
    }
    if (!ok) return ctx.Error("expected 16 numbers or 4 rows of 4");
    v = r;
}

void FieldCodec<LayerMask>::Read(const nlohmann::json& j, LayerMask& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
        // An integer is the raw bits, not a layer number: 8 sets bit 3, while the list [8] sets
        // bit 8. -1 wraps to all 32 bits.
        v = static_cast<std::uint32_t>(j.get<long long>());
        return;
    }
    if (j.is_array()) {
        std::uint32_t m = 0;
        for (auto& n : j) {
            int l = n.is_string()           ? ProjectSettings::LayerOf(n.get<std::string>())
                    : n.is_number_integer() ? n.get<int>()
                                            : -1;
            // The range test guards the shift below, which is undefined from 32 up. A bad entry is
            // reported and left out, and the rest of the list still counts.
            if (l < 0 || l > 31) {
                ctx.Error("unknown layer " + n.dump());
                continue;
            }
            m |= 1u << l;
        }
        v = m;
        return;
    }
    ctx.Error("expected a layer mask (a number or a list of layer names)");
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    for (auto n : names) {
        int l = ProjectSettings::LayerOf(n);
        // The warning key contains the name, so one unknown layer does not silence the warning for
        // another.
        if (l < 0)
            Log::WarningOnce("layer:" + std::string(n), "Unknown layer name: " + std::string(n));
        else
            m |= 1u << l;
    }
    return m;
}

int LayerMask::NameToLayer(std::string_view name) {
    return ProjectSettings::LayerOf(name);
}
std::string LayerMask::LayerToName(int layer) {
    return ProjectSettings::LayerName(layer);
}

} // namespace engine
