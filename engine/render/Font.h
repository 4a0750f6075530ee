#pragma once
// A font face by file. Fonts are found by resource name: TrueType files under Resources/ (".ttf", ".otf"),
// and the common system names "Arial", "Arial.ttf" and "LegacyRuntime.ttf", which map to DejaVu Sans. Sizes
// are chosen per draw call; the render device opens and caches each face at each size.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font {
public:
    /// A font over a file (not opened until drawn).
    static std::shared_ptr<Font> FromFile(std::string name, std::filesystem::path file);
    /// The font for a name: a system alias, else a font resource, else the default (with one log line).
    static std::shared_ptr<Font> Find(std::string_view name);
    /// DejaVu Sans.
    static std::shared_ptr<Font> Default();
    /// The file DejaVu Sans is read from.
    static const std::filesystem::path& DefaultFile();

    /// The font's name.
    const std::string& name() const { return m_name; }
    /// The font file.
    const std::filesystem::path& file() const { return m_file; }

private:
    std::string m_name;
    std::filesystem::path m_file;
};

} // namespace engine
