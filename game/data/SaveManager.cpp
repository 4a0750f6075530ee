/*
 * Loads the player's record at start, checks it strictly and writes it back as JSON. Start sets
 * the path, then reads through Save::FromJson; a rejected file is moved aside before defaults
 * replace it. SaveInfo turns the record in memory into text and can be called again after any
 * change to it.
 */
#include "game/data/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

engine::Ref<SaveManager> s_instance;
const bool s_reset = engine::StaticReset::Register([] { s_instance = {}; });

/// A JSON integer that fits an int.
std::optional<int> AsInt(const nlohmann::json& j) {
    // Unsigned values are tested first, because the library counts them as integers too and a
    // large one would not fit the signed read below. For example 3000000000 exceeds 2147483647 and
    // is refused.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
        return std::nullopt;
    }
    // A number written with a fraction, even 1.0, is not an integer here and is refused.
    if (!j.is_number_integer()) return std::nullopt;
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

} // namespace

std::string Save::ToJson() const {
    nlohmann::json j = {{"cityIndex", cityIndex}, {"mg5", nlohmann::json::array()}};
    for (const auto& m : mg5)
        j["mg5"].push_back({{"gameType", m.gameType}});
    return j.dump(4);
}

std::optional<Save> Save::FromJson(const std::string& text) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Save s;
    // A missing key is fine, a wrong one is not: {"cityIndex": 3} gives city 3 and an empty mg5,
    // while {"cityIndex": "3"} rejects the whole record.
    if (auto it = j.find("cityIndex"); it != j.end()) {
        const auto v = AsInt(*it);
        if (!v) return std::nullopt;
        s.cityIndex = *v;
    }
    if (auto it = j.find("mg5"); it != j.end()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& e : *it) {
            if (!e.is_object()) return std::nullopt;
            Minigame5 m;
            if (auto g = e.find("gameType"); g != e.end()) {
                const auto v = AsInt(*g);
                if (!v) return std::nullopt;
                m.gameType = *v;
            }
            s.mg5.push_back(m);
        }
    }
    return s;
}

SaveManager* SaveManager::instance() {
    return s_instance.get();
}

void SaveManager::Awake() {
    (void)s_reset;
    s_instance = this;
}

void SaveManager::Start() {
    path = (std::filesystem::path(engine::Application::persistentDataPath()) / "Save.json").string();
    if (engine::Files::Present(path)) {
        const auto text = engine::Files::ReadText(path, engine::Files::kPlayerDataLimit);
        // A failed read and a rejected record are handled alike from here on.
        auto read = text ? Save::FromJson(*text) : std::nullopt;
        if (read) {
            sv = std::move(*read);
        } else {
            const auto aside = engine::Files::AsideName(path);
            std::error_code ec;
            std::filesystem::rename(path, aside, ec);
            if (ec) {
                engine::Log::Error("SaveManager: " + path + " is unreadable and could not be kept aside (" +
                                   ec.message() + "); it is left as it is");
                // Returning skips the write at the end, which would otherwise replace the file
                // that could not be moved.
                return;
            }
            engine::Log::Error("SaveManager: " + path + " is unreadable; kept as " +
                               aside.filename().string() + ", starting with defaults");
            sv = Save();
            sv.mg5.emplace_back(-1);
        }
    } else {
        sv.mg5.emplace_back(-1);
    }
    SaveInfo();
}

void SaveManager::SaveInfo() {
    // The path is empty until Start has run, so an earlier call writes nothing.
    if (path.empty()) return;
    if (!engine::Files::WriteText(path, sv.ToJson()))
        engine::Log::Error("SaveManager: could not write " + path);
}
