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
    std::string product, company, identifier, version; // the application's identity: project data alone
    float gravityY = -9.81f;
    Data() { matrix.fill(0xFFFFFFFFu); }
};
Data s_state;
const bool s_reset = StaticReset::Register([] { s_state = Data(); });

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
    (void)s_reset;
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
    readStrings(j, "scenes", s_state.scenes);
    if (j.contains("tags")) {
        std::vector<std::string> extra;
        readStrings(j, "tags", extra);
        s_state.tagSet.reserve(s_state.tagSet.size() + extra.size());
        s_state.tags.reserve(s_state.tags.size() + extra.size());
        for (auto& t : extra)
            if (s_state.tagSet.insert(t).second) s_state.tags.push_back(std::move(t));
    }
    if (j.contains("layers") && j["layers"].is_array()) {
        auto& arr = j["layers"];
        for (std::size_t i = 0; i < arr.size() && i < 32; ++i)
            if (arr[i].is_string()) s_state.layers[i] = arr[i].get<std::string>();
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
    readStrings(j, "sortingLayers", s_state.sorting);
    if (s_state.sorting.empty()) s_state.sorting.push_back("Default");
    readStrings(j, "qualityLevels", s_state.quality);
    readStrings(j, "mixerGroups", s_state.mixer);
    auto str = [&j](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    str("productName", s_state.product);
    str("companyName", s_state.company);
    str("identifier", s_state.identifier);
    str("version", s_state.version);
    if (j.contains("gravity") && j["gravity"].is_number()) s_state.gravityY = j["gravity"].get<float>();
    return true;
}

const std::vector<std::string>& ProjectSettings::buildScenes() {
    return s_state.scenes;
}
bool ProjectSettings::IsTag(std::string_view tag) {
    return s_state.tagSet.find(tag) != s_state.tagSet.end();
}
const std::vector<std::string>& ProjectSettings::tags() {
    return s_state.tags;
}

const std::string& ProjectSettings::LayerName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? s_state.layers[static_cast<std::size_t>(layer)] : none;
}

int ProjectSettings::LayerOf(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (s_state.layers[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::uint32_t ProjectSettings::CollisionMask(int layer) {
    return layer >= 0 && layer < 32 ? s_state.matrix[static_cast<std::size_t>(layer)] : 0;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a > 31 || b > 31) return;
    auto set = [collide](std::uint32_t& m, int bit) {
        if (collide)
            m |= (1u << bit);
        else
            m &= ~(1u << bit);
    };
    set(s_state.matrix[static_cast<std::size_t>(a)], b);
    set(s_state.matrix[static_cast<std::size_t>(b)], a);
}

const std::vector<std::string>& ProjectSettings::sortingLayers() {
    return s_state.sorting;
}
int ProjectSettings::SortingLayerIndex(std::string_view name) {
    auto it = std::find(s_state.sorting.begin(), s_state.sorting.end(), name);
    return it == s_state.sorting.end() ? 0 : static_cast<int>(it - s_state.sorting.begin());
}
const std::vector<std::string>& ProjectSettings::qualityLevels() {
    return s_state.quality;
}
const std::vector<std::string>& ProjectSettings::mixerGroups() {
    return s_state.mixer;
}
const std::string& ProjectSettings::productName() {
    return s_state.product;
}
const std::string& ProjectSettings::companyName() {
    return s_state.company;
}
const std::string& ProjectSettings::identifier() {
    return s_state.identifier;
}
const std::string& ProjectSettings::version() {
    return s_state.version;
}
float ProjectSettings::gravityY() {
    return s_state.gravityY;
}
void ProjectSettings::Reset() {
    s_state = Data();
}

} // namespace engine
