// The save file: a new file, a kept one, and unreadable files kept aside with defaults written in their
// place.
#include "game/data/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/formats/Files.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// These tests run SaveManager against a real Save.json in the persistent data folder. Start adds a
// new manager and steps one frame, after which the file has been read or created, so calling it
// twice in a test acts as a second launch. Written and Aside then inspect the disk, not the
// manager's memory.
class SaveManagerTest : public engine::testing::EngineFixture {
protected:
    fs::path File() const { return fs::path(engine::Application::persistentDataPath()) / "Save.json"; }
    SaveManager* Start() {
        auto* m = engine::GameObject::Create("Save")->AddComponent<SaveManager>();
        Step();
        return m;
    }
    // The file must exist and hold valid JSON, because the read result is dereferenced directly
    // and parse throws on bad text.
    nlohmann::json Written() const { return nlohmann::json::parse(*engine::Files::ReadText(File())); }
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(File().parent_path()))
            if (e.path().filename().string().rfind("Save.json.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }
};

// The extra brace level makes mg5 an array holding one object.
const nlohmann::json kDefaults = {{"cityIndex", 0}, {"mg5", {{{"gameType", -1}}}}};

TEST_F(SaveManagerTest, NewFileHoldsDefaultsAndAKeptFileIsReadBack) {
    SaveManager* m = Start();
    EXPECT_EQ(SaveManager::instance(), m);
    EXPECT_EQ(Written(), kDefaults);
    m->sv.cityIndex = 3;
    m->sv.mg5.emplace_back(2);
    // The second manager learns of the changes only through the file, so they are saved before it
    // starts.
    m->SaveInfo();
    SaveManager* again = Start();
    EXPECT_EQ(SaveManager::instance(), again);
    EXPECT_EQ(again->sv.cityIndex, 3);
    ASSERT_EQ(again->sv.mg5.size(), 2u);
    EXPECT_EQ(again->sv.mg5[1].gameType, 2);
    EXPECT_TRUE(Aside().empty());
}

TEST_F(SaveManagerTest, UnreadableFilesAreKeptAsideAndDefaultsWritten) {
    // The cases are broken syntax, a wrong root type, wrong value types, a fraction, a number
    // beyond 32 bits and an empty file.
    for (const std::string bad :
         {"{oops", "[1, 2]", R"({"cityIndex": "three"})", R"({"mg5": {"gameType": 1}})",
          R"({"mg5": [{"gameType": 1.5}]})", R"({"cityIndex": 99999999999})", ""}) {
        SCOPED_TRACE(bad);
        // Copies kept in earlier rounds are removed so that the count of one below belongs to this
        // round.
        for (const auto& p : Aside())
            fs::remove(p);
        ASSERT_TRUE(engine::Files::WriteText(File(), bad));
        Start();
        EXPECT_EQ(Written(), kDefaults);
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*engine::Files::ReadText(aside[0]), bad);
        EXPECT_TRUE(logged("kept as Save.json.corrupt-"));
    }
}

TEST_F(SaveManagerTest, RecordReadsMissingKeysAsDefaults) {
    const auto s = Save::FromJson(R"({"mg5": [{}, {"gameType": -7}]})");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->cityIndex, 0);
    ASSERT_EQ(s->mg5.size(), 2u);
    // A missing gameType reads as 0, unlike the -1 in a newly written file, and -7 comes through
    // unclamped.
    EXPECT_EQ(s->mg5[0].gameType, 0);
    EXPECT_EQ(s->mg5[1].gameType, -7);
}

} // namespace
