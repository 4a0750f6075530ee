#pragma once
// Named values kept across scene changes. GetVar<T> answers a stored value only when it is of type T: exactly
// T for values; for pointers and shared pointers to classes, the class or one derived from it.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace KWB {

class BufferManager {
public:
    /// Internal: one stored value.
    struct Entry {
        std::any value;
        std::function<void()> thrower; ///< throws the stored class pointer, to match base classes
        std::function<std::shared_ptr<void>()> owner;
    };

    template <class V> static void SetVar(const std::string& key, V value) {
        Entry e;
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            e.value = std::string(value);
        } else if constexpr (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>) {
            e.value = value;
            e.thrower = [value] { throw value; };
        } else if constexpr (IsShared<D>::value) {
            e.value = value;
            auto* raw = value.get();
            e.thrower = [raw] { throw raw; };
            e.owner = [value] { return std::shared_ptr<void>(value); };
        } else {
            e.value = std::move(value);
        }
        table()[key] = std::move(e);
    }

    template <class T> static T GetVar(const std::string& key, T defVar) {
        const Entry* found = Find(key);
        if (!found) return defVar;
        const Entry& e = *found;
        if (auto* v = std::any_cast<T>(&e.value)) return *v;
        if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
            if (e.thrower) {
                if (auto* p = Caught<std::remove_pointer_t<T>>(e)) return p;
            }
        } else if constexpr (IsShared<T>::value) {
            using U = typename T::element_type;
            if (e.thrower) {
                if (U* p = Caught<U>(e)) {
                    // Share ownership with the stored pointer, whatever its declared type.
                    if (auto owner = OwnerOf(e)) return T(owner, p);
                }
            }
        }
        return defVar;
    }
    template <class T> static T GetVar(const std::string& key) { return GetVar<T>(key, T{}); }
    /// Removes the key; the table is dropped when it becomes empty.
    static void RemoveVar(const std::string& key);
    static bool HasTable();
    static void Clear();

private:
    template <class T> struct IsShared : std::false_type {};
    template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

    template <class U> static U* Caught(const Entry& e) {
        try {
            e.thrower();
        } catch (U* p) {
            return p;
        } catch (...) {
        }
        return nullptr;
    }
    static std::shared_ptr<void> OwnerOf(const Entry& e) { return e.owner ? e.owner() : nullptr; }
    static const Entry* Find(const std::string& key);
    /// The table, made when missing.
    static std::unordered_map<std::string, Entry>& table();
};

} // namespace KWB
