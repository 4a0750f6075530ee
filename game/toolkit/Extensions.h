#pragma once
// Static collection and name routines of the game. Random draws use the engine's generator. "Null" is an
// element that tests false: a null pointer, an empty or dead handle.
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

class Extensions {
    template <class T> struct IsVector : std::false_type {};
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T> static bool IsNull(const T& e) { return !static_cast<bool>(e); }

public:
    /// The number in a name like "Star (3)": the text after the first "(" (all of it without one), every ")"
    /// removed, read as a decimal integer with blanks and a sign allowed; 0 when that fails.
    static int GetNumberFromName(std::string_view name);
    /// A uniform float from min to max, both included; the component is not used.
    static float DoRandomValue(const engine::Component* component, float min, float max);

    /// A new list of the non-null elements in order; each null skipped writes "NULLL".
    template <class T> static std::vector<T> ClearNulls(const std::vector<T>& list) {
        std::vector<T> out;
        for (const T& e : list) {
            if (IsNull(e)) {
                engine::Log::Warning("NULLL");
                continue;
            }
            out.push_back(e);
        }
        return out;
    }
    /// A lazily evaluated view of the non-null elements of any other sequence.
    template <std::ranges::viewable_range R>
    requires(!IsVector<std::remove_cvref_t<R>>::value) static auto ClearNulls(R&& sequence) {
        return std::views::filter(std::forward<R>(sequence), [](const auto& e) { return !IsNull(e); });
    }

    /// The elements of `list`, in order, that `except` does not contain.
    template <class T>
    static std::vector<T> Except(const std::vector<T>& list, const std::vector<T>& except) {
        std::vector<T> out;
        for (const T& e : list)
            if (std::find(except.begin(), except.end(), e) == except.end()) out.push_back(e);
        return out;
    }
    /// The elements of `list` not equal to `item`.
    template <class T> static std::vector<T> Except(const std::vector<T>& list, const T& item) {
        std::vector<T> out;
        for (const T& e : list)
            if (!(e == item)) out.push_back(e);
        return out;
    }

    /// A shuffled copy: for i from 0, j drawn from i to count - 1, elements i and j swapped.
    template <std::ranges::input_range R> static auto Shuffle(const R& sequence) {
        std::vector<std::ranges::range_value_t<R>> out(std::ranges::begin(sequence),
                                                       std::ranges::end(sequence));
        const int count = static_cast<int>(out.size());
        for (int i = 0; i < count; ++i)
            std::swap(out[std::size_t(i)], out[std::size_t(engine::Random::Range(i, count))]);
        return out;
    }

    /// A uniformly drawn element; the type's default for an empty sequence.
    template <std::ranges::forward_range R> static auto RandomOne(const R& sequence) {
        using T = std::ranges::range_value_t<R>;
        const auto count = static_cast<int>(std::ranges::distance(sequence));
        if (count == 0) return T{};
        return T(*std::next(std::ranges::begin(sequence), engine::Random::Range(0, count)));
    }

    /// The last element; the type's default, with a log line, for an empty sequence.
    template <std::ranges::forward_range R> static auto Last(const R& sequence) {
        using T = std::ranges::range_value_t<R>;
        const auto count = std::ranges::distance(sequence);
        if (count == 0) {
            engine::Log::Warning("Extensions.Last: the sequence is empty");
            return T{};
        }
        return T(*std::next(std::ranges::begin(sequence), count - 1));
    }
};
