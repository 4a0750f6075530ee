/*
 * Keeps one table entry per C++ type and answers lookups by name, by type or by attribute mark.
 * Layers fill entries through Register and the builders in the header; the lookups then hand out
 * plain pointers to them. Those pointers, including each entry's base link, stay valid because
 * entries are reset in place and not removed. Name searches on an entry walk from the type up its
 * base chain, and CallMethod uses them to pick what to run.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {
struct Registry {
    std::deque<TypeInfo> types; // stable addresses
    // Both maps point into `types`, which owns the entries.
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // Keyed by type rather than by entry, so resetting an entry leaves its marks alone.
    std::vector<std::pair<std::type_index, std::string>> marks;
};
Registry& reg() {
    static Registry r;
    return r;
}
} // namespace

// The nearest type wins: a field of the derived type hides a base field of the same name. The
// result points into the entry's vector, so adding fields or resetting the entry invalidates it.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const std::function<void(engine::Component*)>* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (auto it = t->methods.find(n); it != t->methods.end()) return &it->second;
    return nullptr;
}

const std::function<void(Component*, const Argument&)>* TypeInfo::FindArgMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (auto it = t->argMethods.find(n); it != t->argMethods.end()) return &it->second;
    return nullptr;
}

const std::function<Routine(Component*)>* TypeInfo::FindRoutine(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (auto it = t->routines.find(n); it != t->routines.end()) return &it->second;
    return nullptr;
}

// Unlike FindField, this keeps both fields when a base and a derived type share a name. For C
// deriving from B deriving from A, the chain is C, B, A, and walking it backwards lists A's fields
// first.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base)
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields)
            out.push_back(&f);
    return out;
}

TypeInfo& TypeRegistry::Register(std::type_index type, std::string name, bool component) {
    auto& r = reg();
    if (auto it = r.byType.find(type); it != r.byType.end()) {
        // Registering again (a new engine start) starts the entry afresh.
        TypeInfo& info = *it->second;
        // Must come before the reset, which blanks the old name this erase needs.
        r.byName.erase(info.name);
        info = TypeInfo();
        info.type = type;
        info.name = name;
        info.isComponent = component;
        r.byName[name] = &info;
        return info;
    }
    // The newer type takes over the name below; the earlier one is still found by its type.
    if (r.byName.count(name)) Log::Error("Type name registered twice: " + name);
    TypeInfo& info = r.types.emplace_back();
    info.type = type;
    info.name = name;
    info.isComponent = component;
    r.byName[name] = &info;
    r.byType.emplace(type, &info);
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = reg();
    auto it = r.byName.find(std::string(name));
    // The map has no transparent hash, so the view is copied into a string key.
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = reg();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

void TypeRegistry::Mark(std::type_index type, std::string attribute) {
    auto& marks = reg().marks;
    for (auto& m : marks)
        if (m.first == type && m.second == attribute) return;
    marks.emplace_back(type, std::move(attribute));
}

std::vector<const TypeInfo*> TypeRegistry::Components() {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo& t : reg().types)
        if (t.isComponent) out.push_back(&t);
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::Marked(std::string_view attribute) {
    std::vector<const TypeInfo*> out;
    // A mark whose type has no entry is skipped.
    for (auto& [type, attr] : reg().marks)
        if (attr == attribute)
            if (const TypeInfo* t = Find(type)) out.push_back(t);
    return out;
}

// With an argument, the order is argument method, plain method (the argument is dropped), routine.
// Without one, it is plain method, argument method, routine. Each kind is searched through all
// bases before the next is tried, so with an argument a base's argument method beats the derived
// type's plain one.
bool TypeRegistry::CallMethod(engine::Component* c, std::string_view method, const Argument& arg) {
    const TypeInfo* info = Of(c);
    if (info) {
        bool hasArg = !std::holds_alternative<std::monostate>(arg);
        if (hasArg) {
            if (auto* fn = info->FindArgMethod(method)) {
                (*fn)(c, arg);
                return true;
            }
        }
        if (auto* fn = info->FindMethod(method)) {
            (*fn)(c);
            return true;
        }
        // The empty argument converts to the parameter's zero value: false, 0, an empty string or
        // null.
        if (!hasArg)
            if (auto* fn = info->FindArgMethod(method)) {
                (*fn)(c, arg);
                return true;
            }
        if (info->FindRoutine(method)) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->StartCoroutine(method);
            return true;
        }
    }
    // A null component also ends here, shown as "?".
    Log::WarningOnce("call:" + (info ? info->name : std::string("?")) + "." + std::string(method),
                     "No callable method '" + std::string(method) + "' on " +
                         (info ? info->name : std::string("an unregistered type")));
    return false;
}

void TypeRegistry::ReadRecord(const TypeInfo& info, const nlohmann::json& j, void* obj, LoadContext& ctx) {
    detail::ReadRecordFields(info, j, obj, ctx);
}

void TypeRegistry::Clear() {
    auto& r = reg();
    r.marks.clear();
    // Each entry keeps its name, type and component flag, so both maps stay correct and Register
    // later refills the same entry.
    for (auto& t : r.types) {
        std::string n = t.name;
        std::type_index ty = t.type;
        bool comp = t.isComponent;
        t = TypeInfo();
        t.name = n;
        t.type = ty;
        t.isComponent = comp;
    }
}

} // namespace engine
