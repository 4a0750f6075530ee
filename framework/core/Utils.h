#pragma once
// Small static services of the framework: saved time stamps in the player preferences, MD5 digests, shuffles,
// random enum values, array copies, enum parsing, speed factors, and the report of caught errors.
#include "engine/core/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/math/Vector3.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace KWB {

class Utils {
public:
    /// Durations in ticks of 100 ns.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

    /// Whether this is a development run (--editor).
    static bool isEditor();
    static engine::RuntimePlatform GetTargetPlatform();

    /// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
    static std::string Md5Sum(std::string_view strToEncrypt);

    /// Stores the current local time as a saved time stamp and asks for one coalesced preference save.
    static void SetCurrentTimeToPref(std::string_view prefKey);
    /// `defVal` when the key is missing, empty or unreadable; otherwise whether now is later than the stamp
    /// plus the delay.
    static bool HasTimePassed(std::string_view prefKey, int days, bool defVal);
    static bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal);
    /// The packed form of a local time: the local-time flag in the top two bits (10), UTC ticks below.
    static std::int64_t PackLocalTime(std::int64_t utcTicks);
    /// Reads a packed time back as local ticks of the current zone; false for a value outside the tick range.
    static bool UnpackToLocal(std::int64_t packed, std::int64_t& localTicks);

    /// 0 for a zero duration, else |target - current| / duration.
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(engine::Vector3 current, engine::Vector3 target, float duration);

    /// Shuffles in place with the engine's random generator (lists of fewer than 2 items stay as they are).
    template <class T> static void ShuffleThis(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (int n = static_cast<int>(list.size()); n >= 1; --n) {
            int k = engine::Random::Range(0, n);
            std::swap(list[static_cast<std::size_t>(n - 1)], list[static_cast<std::size_t>(k)]);
        }
    }
    /// Shuffles the array (or a copy of it when `create_copy`) and answers the shuffled one.
    template <class T> static std::vector<T> Shuffle(std::vector<T>& array, bool create_copy) {
        if (create_copy) {
            std::vector<T> copy = array;
            ShuffleThis(copy);
            return copy;
        }
        ShuffleThis(array);
        return array;
    }
    template <class T> static std::vector<T> CopyArray(const std::vector<T>& array) { return array; }
    /// A new array of the old elements and then `element` (a one-element array for an empty one).
    template <class T> static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
        std::vector<T> out;
        out.reserve(array.size() + 1);
        out.insert(out.end(), array.begin(), array.end());
        out.push_back(std::move(element));
        return out;
    }
    /// "Length = N", then one line "index:\tvalue" per element.
    template <class T> static std::string ConvertToString(const std::vector<T>& arr) {
        std::ostringstream out;
        out << "Length = " << arr.size() << "\n";
        for (std::size_t i = 0; i < arr.size(); ++i) {
            out << i << ":\t";
            if constexpr (engine::NamedEnum<T>)
                out << engine::EnumName(arr[i]);
            else
                out << arr[i];
            out << "\n";
        }
        return out.str();
    }
    /// Adds the value's name to the set.
    template <engine::NamedEnum E> static void Add(std::unordered_set<std::string>& list, E value) {
        list.insert(engine::EnumName(value));
    }
    /// A declared value of E, chosen uniformly.
    template <engine::NamedEnum E> static E GetRandomEnum() {
        const auto& table = engine::EnumTable<E>();
        if (table.empty()) return E{};
        return table[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(table.size())))]
            .first;
    }
    /// The value named by the text, ignoring case (a number also names a value); `defaultValue` otherwise.
    template <engine::NamedEnum E> static E ToEnum(std::string_view value, E defaultValue) {
        if (auto v = engine::ParseEnum<E>(value, true)) return *v;
        return defaultValue;
    }
    /// A new settings object with its code defaults.
    template <class T>
    static std::shared_ptr<T> CreateScriptableAsset(std::string_view path = {}, bool askCreateAsset = false) {
        (void)path;
        (void)askCreateAsset;
        return std::make_shared<T>();
    }

    /// Reports a caught error through the engine's exception log: "prefix Type - message", stack ending
    /// "^^^".
    static void LogException(const std::exception& e, std::string_view prefix);
    /// The same for any caught error (std::exception or not).
    static void LogException(std::exception_ptr e, std::string_view prefix);
};

} // namespace KWB
