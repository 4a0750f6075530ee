/*
 * Compares names without regard to case and turns a type_info into a readable name, with or
 * without its namespaces.
 */
#include "framework/scenes/SceneNames.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace KWB::SceneManagement {

bool SceneNames::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string SceneNames::FullName(const std::type_info& t) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(t.name());
}

std::string SceneNames::ClassName(const std::type_info& t) {
    std::string full = FullName(t);
    // Strip namespaces outside template arguments.
    int depth = 0;
    std::size_t cut = 0;
    // For "KWB::X<std::Y>" cut becomes 5 and the result is "X<std::Y>"; the inner "::" is passed
    // over because depth is 1 there.
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            cut = i + 2;
    }
    return full.substr(cut);
}

} // namespace KWB::SceneManagement
