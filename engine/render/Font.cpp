/*
 * Resolves font names to Font objects, which carry just a name and a path. Find tries the system
 * aliases, then the resources, then falls back to the default font, so callers need no branch for
 * a missing name. The default is one shared object, made on first use and again after a static
 * reset.
 */
#include "engine/render/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::shared_ptr<Font> s_default;
const bool s_reset = StaticReset::Register([] { s_default.reset(); });

// Compares whole names after lower-casing, so "Arial.TTF" matches but "Arial Bold" does not. The
// parameter is unsigned char because tolower is undefined for negative values.
bool isSystemAlias(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "arial" || lower == "arial.ttf" || lower == "legacyruntime" ||
           lower == "legacyruntime.ttf" || lower == "dejavusans" || lower == "dejavu sans";
}
} // namespace

std::shared_ptr<Font> Font::FromFile(std::string name, std::filesystem::path file) {
    auto f = std::make_shared<Font>();
    f->m_name = std::move(name);
    f->m_file = std::move(file);
    return f;
}

const std::filesystem::path& Font::DefaultFile() {
    static const std::filesystem::path p = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return p;
}

std::shared_ptr<Font> Font::Default() {
    (void)s_reset;
    if (!s_default) s_default = FromFile("DejaVuSans", DefaultFile());
    return s_default;
}

std::shared_ptr<Font> Font::Find(std::string_view name) {
    if (name.empty() || isSystemAlias(name)) return Default();
    std::string path(name);
    // Resources are looked up without the extension: "Fonts/Title.ttf" becomes "Fonts/Title". The
    // length test keeps a bare ".ttf" from shrinking to nothing.
    for (const char* ext : {".ttf", ".otf"})
        if (path.size() > 4 && path.ends_with(ext)) path.resize(path.size() - 4);
    if (auto f = Resources::TryLoad<Font>(path)) return f;
    // The key contains the requested name, so each missing font gets its own warning.
    Log::WarningOnce("font-missing:" + std::string(name),
                     "Font '" + std::string(name) + "' not found; using " + Default()->name());
    return Default();
}

} // namespace engine
