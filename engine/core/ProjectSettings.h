#pragma once
// Project data from assets/project.json: the build list of scenes ("InitScene" at index 0), tags, the 32
// layer names and the 2D collision matrix, sorting layers, quality level names, mixer groups, application
// identity.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ProjectSettings {
public:
    /// Reads project.json; false (with a log line) when it is missing or malformed, keeping defaults.
    static bool Load(const std::filesystem::path& file);

    static const std::vector<std::string>& buildScenes();
    static bool IsTag(std::string_view tag);
    static const std::vector<std::string>& tags();
    /// Layer name of 0..31 ("" when unnamed), and the layer of a name (-1 when none).
    static const std::string& LayerName(int layer);
    static int LayerOf(std::string_view name);
    /// Bit b of CollisionMask(a) is set when layers a and b collide.
    static std::uint32_t CollisionMask(int layer);
    static void SetLayersCollide(int a, int b, bool collide);
    /// Sorting layers in drawing order ("Default" when the file names none).
    static const std::vector<std::string>& sortingLayers();
    /// Position of a sorting layer in drawing order; 0 for unknown names.
    static int SortingLayerIndex(std::string_view name);
    static const std::vector<std::string>& qualityLevels();
    static const std::vector<std::string>& mixerGroups();
    static const std::string& productName();
    static const std::string& companyName();
    static const std::string& identifier();
    static const std::string& version();
    static float gravityY();

    static void Reset();
};

} // namespace engine
