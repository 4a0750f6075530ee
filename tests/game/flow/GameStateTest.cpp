// The game state: one persistent instance, the saved part loaded on its first frame and written at once.
#include "FlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/flow/C_Game_Controller.h"

#include <map>

namespace {

using engine::PlayerPrefs;

class GameStateTest : public FlowFixture {
protected:
    // The step matters: the saved values are read on the component's first frame, so a caller must
    // store its preferences before calling this.
    C_Game_Controller* Spawn() {
        auto* c = engine::GameObject::Create("State")->AddComponent<C_Game_Controller>();
        Step();
        return c;
    }
};

// The maps hold what is stored before the load, and the other fields hold what the game state must
// show after it. The last field has a default, so only the row that needs it names it.
struct LoadCase {
    const char* name;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    bool firstIntroPlayed, levelActivated;
    int stars, indexBoss;
    bool trainRoadDone = false;
};

// The rows fix the loading rules. Only the exact text "True" counts as true. A missing
// firstIntroPlayed follows levelActivated, but a stored one wins. Stars are clamped to 0 to 5, so
// 1000000000 gives 5 and -3 gives 0. A boss index outside 0 to 13 falls back to 6.
const std::vector<LoadCase> kLoadCases = {
    {"fresh install", {}, {}, false, false, 0, 6},
    {"levelActivated alone opens the intro too", {}, {{"levelActivated", "True"}}, true, true, 0, 6},
    {"a stored False intro wins",
     {},
     {{"levelActivated", "True"}, {"firstIntroPlayed", "False"}},
     false,
     true,
     0,
     6},
    {"lower-case texts change nothing",
     {},
     {{"levelActivated", "true"}, {"trainRoadDone", "true"}},
     false,
     false,
     0,
     6},
    {"tutorial flag", {}, {{"trainRoadDone", "True"}}, false, false, 0, 6, true},
    {"four stars", {{"countFilledStars", 4}}, {}, false, false, 4, 6},
    {"a huge star count is five", {{"countFilledStars", 1000000000}}, {}, false, false, 5, 6},
    {"a negative star count is none", {{"countFilledStars", -3}}, {}, false, false, 0, 6},
    {"indexBoss below 0 counts as absent", {{"indexBoss", -5}}, {}, false, false, 0, 6},
    {"indexBoss above 13 counts as absent", {{"indexBoss", 14}}, {}, false, false, 0, 6},
    {"indexBoss 13 is kept", {{"indexBoss", 13}}, {}, false, false, 0, 13},
};

TEST_F(GameStateTest, LoadsTheSavedPartOnItsFirstFrame) {
    for (const auto& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        // Keys left by the previous row would otherwise count as stored in this one.
        PlayerPrefs::DeleteAll();
        for (auto& [k, v] : c.ints)
            PlayerPrefs::SetInt(k, v);
        for (auto& [k, v] : c.texts)
            PlayerPrefs::SetString(k, v);
        C_Game_Controller* game = Spawn();
        ASSERT_EQ(C_Game_Controller::Instance(), game);
        EXPECT_EQ(game->firstIntroPlayed, c.firstIntroPlayed);
        EXPECT_EQ(game->levelActivated, c.levelActivated);
        // The star count becomes a list with one true entry per filled star, so four stars give
        // four entries and none gives an empty list.
        EXPECT_EQ(game->starsStatuses, std::vector<bool>(static_cast<std::size_t>(c.stars), true));
        EXPECT_EQ(game->IndexBoss(), c.indexBoss);
        EXPECT_EQ(game->trainRoadDone, c.trainRoadDone);
        // The instance must be gone before the next row, or the next Spawn would be removed as a
        // duplicate.
        engine::Object::DestroyImmediate(game->gameObject());
    }
}

TEST_F(GameStateTest, SaveWritesTheEightKeysToStorageAtOnce) {
    PlayerPrefs::SetInt("countFilledStars", 4);
    C_Game_Controller* game = Spawn();
    game->trainAllFightDone = true;
    game->SavePlayerPrefs();
    // Reloading replaces the values in memory with those in storage, so the checks below fail if
    // the save did not write them out.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("countFilledStars"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("indexBoss"), 6);
    // This key is spelled differently from its field, trainAllFightDone.
    EXPECT_EQ(PlayerPrefs::GetString("trainAllFight"), "True");
    for (const char* key :
         {"firstIntroPlayed", "levelActivated", "trainPlaygroundDone", "trainRoadDone", "trainSkyDone"})
        EXPECT_EQ(PlayerPrefs::GetString(key), "False") << key;

    // After this call a save writes the progress as cleared: the star count goes from 4 to 0.
    game->AllFightLevelPlayed();
    EXPECT_TRUE(game->boolCheck);
    game->SavePlayerPrefs();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("levelActivated"), "False");
    EXPECT_EQ(PlayerPrefs::GetInt("countFilledStars"), 0);
}

TEST_F(GameStateTest, IndexBossStoresTheValueOnlyBelowSix) {
    C_Game_Controller* game = Spawn();
    struct Row {
        int stored, set, expected;
    };
    // The stored value decides, not the new one. From 3, setting 7 gives 7, and from 5, setting 6
    // gives 6. Once the stored value is 6 or more, any set gives 0, as with 6 and 1 or 13 and 14.
    for (const Row& r : {Row{3, 7, 7}, Row{6, 1, 0}, Row{5, 6, 6}, Row{13, 14, 0}}) {
        // The field is written directly to set up the row without going through the setter under
        // test.
        game->indexBoss = r.stored;
        game->IndexBoss(r.set);
        EXPECT_EQ(game->IndexBoss(), r.expected) << r.stored << " <- " << r.set;
    }
}

TEST_F(GameStateTest, TheFirstSurvivesSceneLoadsAndLaterCopiesAreRemovedAtOnce) {
    StartGame("InitScene");
    C_Game_Controller* first = C_Game_Controller::Instance();
    ASSERT_NE(first, nullptr);
    // A score no fresh instance would have shows that the same object, with its data, outlives the
    // load.
    first->score = 7;
    PlayerPrefs::SetString("levelActivated", "True"); // a duplicate that loaded would not change the first
    engine::SceneManager::LoadScene("Intro");
    Step();
    EXPECT_EQ(C_Game_Controller::Instance(), first);
    EXPECT_EQ(first->score, 7);
    EXPECT_FALSE(first->levelActivated);
    EXPECT_EQ(first->gameObject()->scene(), engine::SceneManager::persistentScene());
    // The copy in Intro was removed at once; its object stays, without the component.
    auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front()->name(), "C_Game_Controller");
    EXPECT_EQ(roots.front()->GetComponent<C_Game_Controller>(), nullptr);
}

TEST_F(GameStateTest, PauseAndQuitSaveOnceLoaded) {
    PlayerPrefs::SetInt("countFilledStars", 3);
    PlayerPrefs::Save();
    // Before its first frame nothing is written: the stored progress stays.
    engine::GameObject::Create("State")->AddComponent<C_Game_Controller>();
    // A save at this point would write the unloaded defaults over the three stored stars.
    engine::Application::DeliverQuit();
    EXPECT_FALSE(Stored("trainRoadDone"));
    EXPECT_EQ(PlayerPrefs::GetInt("countFilledStars"), 3);

    Step();
    C_Game_Controller::Instance()->trainRoadDone = true;
    // The notice of the pause takes effect in the step that follows, whereas DeliverQuit acts
    // within the call and needs no step.
    engine::Application::NotifyPause(true);
    Step();
    ASSERT_TRUE(Stored("trainRoadDone"));
    EXPECT_EQ(PlayerPrefs::GetString("trainRoadDone"), "True");
    EXPECT_EQ(PlayerPrefs::GetInt("countFilledStars"), 3);

    engine::Application::NotifyPause(false);
    Step();
    // A second flag is changed after the resume, so its stored value can come only from the quit
    // and not from the earlier pause.
    C_Game_Controller::Instance()->trainSkyDone = true;
    engine::Application::DeliverQuit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("trainSkyDone"), "True");
}

} // namespace
