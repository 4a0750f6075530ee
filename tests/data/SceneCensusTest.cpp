// The scene census: every component type the game's layers register is held by a game scene or a template, or
// stands in the committed table tests/data/unplaced_types.tsv with the reason no scene holds it.
#include "engine/assets/Resources.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The scenes no code loads (they show pieces to developers); what only they hold is listed as such.
const std::set<std::string> kDemoScenes = {"FingerDemo", "ToolkitDemo", "CardsDemo"};

// The reasons a registered type may stand in no scene.
const std::set<std::string> kReasons = {
    "made by code",             // the code creates it on an object of its own when it is needed
    "base type",                // placed through the types derived from it
    "demonstration scene only", // held by a scene no code loads
    "debug only",               // a developer's tool, not met in play
    "nothing places it",        // its description names no place for it and the game has none
};

/// Adds the type of every component below `j` (objects, their children, nested templates and pool prefabs).
void CollectTypes(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_array()) {
        for (const auto& e : j)
            CollectTypes(e, out);
        return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "components" && it.value().is_array())
            for (const auto& c : it.value())
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.insert(c["type"].get<std::string>());
        CollectTypes(it.value(), out);
    }
}

std::set<std::string> TypesIn(const fs::path& file) {
    std::set<std::string> out;
    std::ifstream in(file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    CollectTypes(j, out);
    return out;
}

struct Entry {
    std::string reason;
    std::string why;
};

/// The committed table: a type, its reason and a few words, tab-separated; '#' starts a comment line.
std::map<std::string, Entry> ReadTable(std::vector<std::string>& problems) {
    std::map<std::string, Entry> table;
    std::ifstream in(fs::path(GORVA_SOURCE_DIR) / "tests/data/unplaced_types.tsv");
    if (!in) problems.push_back("tests/data/unplaced_types.tsv cannot be read");
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream s(line);
        std::string type, reason, why;
        std::getline(s, type, '\t');
        std::getline(s, reason, '\t');
        std::getline(s, why);
        if (!kReasons.count(reason) || why.empty())
            problems.push_back("line " + std::to_string(n) + ": " + type +
                               ": needs a known reason and a note");
        if (!table.emplace(type, Entry{reason, why}).second)
            problems.push_back("line " + std::to_string(n) + ": " + type + " is listed twice");
    }
    return table;
}

/// Whether a registered type belongs to the engine layer (its widgets and bodies are means, not controls).
bool IsEngineType(const engine::TypeInfo& t) {
    return std::string(t.type.name()).rfind("N6engine", 0) == 0;
}

class SceneCensusTest : public engine::testing::EngineFixture {};

TEST_F(SceneCensusTest, EveryRegisteredTypeIsPlacedOrListedWithItsReason) {
    const fs::path assets = engine::Resources::AssetsRoot();
    std::set<std::string> placed, demo;
    for (const std::string& name : engine::ProjectSettings::buildScenes()) {
        const std::set<std::string> types = TypesIn(assets / "scenes" / (name + ".json"));
        (kDemoScenes.count(name) ? demo : placed).insert(types.begin(), types.end());
    }
    for (const auto& e : fs::recursive_directory_iterator(assets / "Resources"))
        if (e.is_regular_file() && e.path().extension() == ".json") {
            const std::set<std::string> types = TypesIn(e.path());
            placed.insert(types.begin(), types.end());
        }
    // A base is held wherever a type derived from it is.
    std::set<std::string> held = placed;
    for (const engine::TypeInfo* t : engine::TypeRegistry::Components())
        if (placed.count(t->name))
            for (const engine::TypeInfo* b = t->base; b; b = b->base)
                held.insert(b->name);

    std::vector<std::string> problems;
    std::map<std::string, Entry> table = ReadTable(problems);
    std::set<std::string> registered;
    for (const engine::TypeInfo* t : engine::TypeRegistry::Components()) {
        if (IsEngineType(*t)) continue;
        registered.insert(t->name);
        const auto listed = table.find(t->name);
        if (held.count(t->name)) {
            if (listed != table.end()) problems.push_back(t->name + ": placed, yet listed as unplaced");
        } else if (listed == table.end()) {
            problems.push_back(t->name + ": in no scene or template and not listed");
        } else if (listed->second.reason == "demonstration scene only" && !demo.count(t->name)) {
            problems.push_back(t->name + ": listed for a demonstration scene that does not hold it");
        }
    }
    for (const auto& [type, entry] : table)
        if (!registered.count(type)) problems.push_back(type + ": listed but not a registered type");
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

} // namespace
