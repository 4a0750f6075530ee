#pragma once
// Small helpers of the scene loader: name comparison and class names for log lines.
#include <string>
#include <string_view>
#include <typeinfo>

namespace KWB::SceneManagement {

class SceneNames {
public:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    /// The demangled name with namespaces ("KWB::SceneManagement::X").
    static std::string FullName(const std::type_info& t);
    /// The name without namespaces ("X").
    static std::string ClassName(const std::type_info& t);
};

} // namespace KWB::SceneManagement
