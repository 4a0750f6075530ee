#include "engine/core/ProjectSettings.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace engine {

namespace {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Data {
    std::vector<std::string> scenes;
    std::vector<std::string> tags{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                  "MainCamera", "Player",  "GameController"};
    std::unordered_set<std::string, TextHash, std::equal_to<>> tagSet{tags.begin(), tags.end()};
    std::array<std::string, 32> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    std::array<std::uint32_t, 32> matrix;
    std::vector<std::string> sorting{"Default"};
    std::vector<std::string> quality{"Low", "Medium", "High"};
    std::vector<std::string> mixer{"Master"};
    std::string product = "Gorva", company = "KWB", identifier = "com.kwb.gorva", version = "1.0";
    float gravityY = -9.81f;
    Data() { matrix.fill(0xFFFFFFFFu); }
};
Data g;
const bool g_reset = StaticReset::Register([] { g = Data(); });

template <class T> void readStrings(const nlohmann::json& j, const char* key, T& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_array()) {
        Log::Error(std::string("project.json: '") + key + "' must be a list of texts");
        return;
    }
    out.clear();
    for (auto& v : j[key])
        if (v.is_string()) out.push_back(v.get<std::string>());
}
} // namespace

bool ProjectSettings::Load(const std::filesystem::path& file) {
    (void)g_reset;
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("Cannot read project data " + file.string());
        return false;
    }
    std::string why;
    auto parsed = formats::Json::Parse(*text, &why);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Malformed project data " + file.string() + (why.empty() ? "" : " (" + why + ")"));
        return false;
    }
    const nlohmann::json& j = *parsed;
    readStrings(j, "scenes", g.scenes);
    if (j.contains("tags")) {
        std::vector<std::string> extra;
        readStrings(j, "tags", extra);
        g.tagSet.reserve(g.tagSet.size() + extra.size());
        g.tags.reserve(g.tags.size() + extra.size());
        for (auto& t : extra)
            if (g.tagSet.insert(t).second) g.tags.push_back(std::move(t));
    }
    if (j.contains("layers") && j["layers"].is_array()) {
        auto& arr = j["layers"];
        for (std::size_t i = 0; i < arr.size() && i < 32; ++i)
            if (arr[i].is_string()) g.layers[i] = arr[i].get<std::string>();
    }
    // "ignoreCollisions": [["LayerA", "LayerB"], ...]
    if (j.contains("ignoreCollisions") && j["ignoreCollisions"].is_array())
        for (auto& pair : j["ignoreCollisions"]) {
            if (!pair.is_array() || pair.size() != 2) continue;
            auto layerOf = [](const nlohmann::json& v) {
                return v.is_number_integer() ? v.get<int>()
                       : v.is_string()       ? LayerOf(v.get<std::string>())
                                             : -1;
            };
            int a = layerOf(pair[0]), b = layerOf(pair[1]);
            if (a < 0 || b < 0 || a > 31 || b > 31) {
                Log::Error("project.json: unknown layer in ignoreCollisions " + pair.dump());
                continue;
            }
            SetLayersCollide(a, b, false);
        }
    readStrings(j, "sortingLayers", g.sorting);
    if (g.sorting.empty()) g.sorting.push_back("Default");
    readStrings(j, "qualityLevels", g.quality);
    readStrings(j, "mixerGroups", g.mixer);
    auto str = [&j](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    str("productName", g.product);
    str("companyName", g.company);
    str("identifier", g.identifier);
    str("version", g.version);
    if (j.contains("gravity") && j["gravity"].is_number()) g.gravityY = j["gravity"].get<float>();
    return true;
}

const std::vector<std::string>& ProjectSettings::buildScenes() {
    return g.scenes;
}
bool ProjectSettings::IsTag(std::string_view tag) {
    return g.tagSet.find(tag) != g.tagSet.end();
}
const std::vector<std::string>& ProjectSettings::tags() {
    return g.tags;
}

const std::string& ProjectSettings::LayerName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? g.layers[static_cast<std::size_t>(layer)] : none;
}

int ProjectSettings::LayerOf(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (g.layers[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::uint32_t ProjectSettings::CollisionMask(int layer) {
    return layer >= 0 && layer < 32 ? g.matrix[static_cast<std::size_t>(layer)] : 0;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a > 31 || b > 31) return;
    auto set = [collide](std::uint32_t& m, int bit) {
        if (collide)
            m |= (1u << bit);
        else
            m &= ~(1u << bit);
    };
    set(g.matrix[static_cast<std::size_t>(a)], b);
    set(g.matrix[static_cast<std::size_t>(b)], a);
}

const std::vector<std::string>& ProjectSettings::sortingLayers() {
    return g.sorting;
}
int ProjectSettings::SortingLayerIndex(std::string_view name) {
    auto it = std::find(g.sorting.begin(), g.sorting.end(), name);
    return it == g.sorting.end() ? 0 : static_cast<int>(it - g.sorting.begin());
}
const std::vector<std::string>& ProjectSettings::qualityLevels() {
    return g.quality;
}
const std::vector<std::string>& ProjectSettings::mixerGroups() {
    return g.mixer;
}
const std::string& ProjectSettings::productName() {
    return g.product;
}
const std::string& ProjectSettings::companyName() {
    return g.company;
}
const std::string& ProjectSettings::identifier() {
    return g.identifier;
}
const std::string& ProjectSettings::version() {
    return g.version;
}
float ProjectSettings::gravityY() {
    return g.gravityY;
}
void ProjectSettings::Reset() {
    g = Data();
}

} // namespace engine
