// Every scene and template of the game's data loads with no unknown type, field, reference or resource.
#include "engine/assets/Resources.h"
#include "engine/core/DataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace engine;

namespace {

class AssetsTest : public engine::testing::EngineFixture {
protected:
    std::string problems() const {
        std::string out;
        for (auto& l : logLines())
            if (l.level >= LogLevel::Warning) out += "  " + l.text + "\n";
        return out;
    }
};

TEST_F(AssetsTest, EverySceneInTheBuildLoadsCleanly) {
    ASSERT_FALSE(ProjectSettings::buildScenes().empty());
    EXPECT_EQ(ProjectSettings::buildScenes().front(), "InitScene");
    for (const std::string& name : ProjectSettings::buildScenes()) {
        clearLog();
        SceneManager::LoadFirstScene(name);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), name);
        EXPECT_EQ(problems(), "") << "scene " << name;
    }
}

TEST_F(AssetsTest, EveryTemplateLoadsCleanly) {
    fs::path root = sourceAssets() / "Resources";
    int templates = 0;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        const std::string file = e.path().filename().string();
        if (!e.is_regular_file() || !file.ends_with(".json") || file.ends_with(".controller.json") ||
            file.ends_with(".skeleton.json"))
            continue;
        auto j = DataLoader::ReadJsonFile(e.path());
        ASSERT_FALSE(j.is_discarded()) << e.path();
        if (!j.is_object() || (!j.contains("components") && !j.contains("children")))
            continue; // settings assets
        std::string path = fs::relative(e.path(), root).replace_extension().generic_string();
        clearLog();
        EXPECT_NE(Resources::Load<GameObject>(path), nullptr) << path;
        EXPECT_EQ(problems(), "") << "template " << path;
        ++templates;
    }
    EXPECT_GT(templates, 0);
}

} // namespace
