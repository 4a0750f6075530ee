#pragma once
// A small game over its own data: scenes named as Scenes values, each with the game-state template first.
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class FlowFixture : public engine::testing::EngineFixture {
protected:
    /// The settings asset StartGame writes.
    std::string projectSettings = R"({"first_scene_name": "MainMenu"})";
    /// Restarts over the scenes, each holding the game state and an object "Thing"; starts in `first`.
    void StartGame(const std::string& first = "InitScene",
                   std::vector<std::string> scenes = {"InitScene", "Intro", "MainMenu", "AllFight",
                                                      "DressOff", "Fight_Meteor", "Outside"}) {
        makeAssets(scenes, R"("tags": ["Restart", "RestartAllFight"])");
        std::ifstream in(sourceAssets() / "Resources/GameState/C_Game_Controller.json");
        writeFile("assets/Resources/GameState/C_Game_Controller.json",
                  std::string(std::istreambuf_iterator<char>(in), {}));
        writeFile("assets/Resources/ProjectSettings.json", projectSettings);
        for (const auto& s : scenes)
            writeFile("assets/scenes/" + s + ".json",
                      R"({"objects": [{"template": "GameState/C_Game_Controller"}, {"name": "Thing"}]})");
        RestartWith(tempDir() / "assets");
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        engine::SceneManager::LoadFirstScene(first);
        // The loader hears the ads' closed events, as after start-up.
        KWB::SceneManagement::ServiceCalls::SubscribeAdsClosed(
            &KWB::SceneLoaderBase::ContinueLaodSceneAfterOffers);
        Step();
    }
    static std::string active() { return engine::SceneManager::GetActiveScene().name(); }
    /// Steps until no transition runs (at most `frames`).
    bool RunUntilIdle(int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (!KWB::SceneLoaderBase::IsLoadingLevel()) return true;
        }
        return false;
    }
    /// Whether the preferences file holds `key` (read back from storage).
    static bool Stored(const char* key) {
        engine::PlayerPrefs::Reload();
        return engine::PlayerPrefs::HasKey(key);
    }
};
