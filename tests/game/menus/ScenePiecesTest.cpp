// The small scene pieces: the restart button, the message animation, the loading cover and the phrase
// lists.
#include "../flow/FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameController.h"
#include "game/data/ReadSceneNames.h"
#include "game/flow/C_Game_Controller.h"
#include "game/menus/Loading.h"
#include "game/menus/MessageReciver.h"
#include "game/menus/RestartButton.h"

#include <algorithm>
#include <string>

namespace {

using engine::GameObject;

class ScenePiecesTest : public FlowFixture {
protected:
    /// A restart button on a Button, clicked.
    void ClickRestart() {
        // The click is invoked with no frame in between, so RestartButton must have hooked itself
        // to the Button by the time AddComponent returns. The Button is added first because the
        // hook needs it.
        auto* go = GameObject::Create("Restart", true);
        auto* button = go->AddComponent<engine::Button>();
        go->AddComponent<RestartButton>();
        button->onClick().Invoke();
    }
};

TEST_F(ScenePiecesTest, RestartReloadsTheCurrentSceneAndAnUnlistedSceneAsksForNone) {
    StartGame("Intro");
    auto* game = C_Game_Controller::Instance();
    ASSERT_NE(game, nullptr);
    // An arbitrary non-zero score serves as a marker: if the restart reset or rebuilt the game
    // state, the 7 would be gone.
    game->score = 7;
    ClickRestart();
    ASSERT_TRUE(KWB::SceneLoaderBase::IsLoadingLevel());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "Intro");
    EXPECT_TRUE(logged("Scene \"Intro\" is now the active scene"));
    EXPECT_EQ(C_Game_Controller::Instance()->score, 7); // the game state is left alone

    // No entry of the scene list matches this name, so the restart has no target: it logs the
    // refusal and starts no load. The log is cleared first so that the line must come from this
    // click.
    StartGame("Outside");
    clearLog();
    ClickRestart();
    EXPECT_FALSE(KWB::SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(logged("Switch to Null scene is impossible!"));
}

TEST_F(ScenePiecesTest, MessageBlinksThreeTimesEndsVisibleThenTheCloudDriftsAndGrows) {
    StartGame("Intro");
    auto* back = GameObject::Create("Back")->AddComponent<engine::SpriteRenderer>();
    // A grey start colour makes the change visible, since ReciveMessage must turn the back white
    // at once, before a frame has run.
    back->color({0.2f, 0.2f, 0.2f, 1});
    auto* message = GameObject::Create("Message")->AddComponent<engine::SpriteRenderer>();
    auto* cloud = GameObject::Create("Cloud")->transform();
    cloud->localPosition({1, 2, 0});
    auto* m = GameObject::Create("Receiver")->AddComponent<MessageReciver>();
    m->Back = engine::Ref<engine::SpriteRenderer>(back);
    m->Message = engine::Ref<engine::SpriteRenderer>(message);
    m->Cloud = engine::Ref<engine::Transform>(cloud);
    m->ReciveMessage();
    EXPECT_EQ(back->color(), engine::Color::white());
    // The checks follow one clock. At 0.52 s the first fade-out is done, at 1.02 s the message is
    // back, at 3.12 s the three blinks of about a second are over, and at 5.22 s the cloud's move
    // of about two seconds has ended. The cloud may start only after the last blink.
    StepSeconds(0.52);
    EXPECT_LT(message->color().a, 0.1f); // out
    StepSeconds(0.5);
    EXPECT_GT(message->color().a, 0.8f);                         // back in
    EXPECT_EQ(cloud->localPosition(), engine::Vector3(1, 2, 0)); // still blinking
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(message->color().a, 1);
    StepSeconds(2.1);
    EXPECT_EQ(cloud->localPosition(), engine::Vector3(-3, 3.5f, 0.2f));
    EXPECT_EQ(cloud->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(ScenePiecesTest, LoadingCoverDimsShowsItsTextAndCatchesInput) {
    StartGame("Intro");
    auto* go = GameObject::Create("Cover", true);
    auto* ray = go->AddComponent<engine::GraphicRaycaster>();
    // The raycaster starts disabled and the text transparent, so the checks below can only pass
    // through ShowLoading. It has to act at once, as no frame runs in between.
    ray->enabled(false);
    auto* panel = go->AddComponent<engine::Image>();
    auto* text = GameObject::Create("Text", go->transform(), true)->AddComponent<engine::Text>();
    text->color({1, 1, 1, 0});
    auto* l = go->AddComponent<Loading>();
    l->Gr = engine::Ref<engine::GraphicRaycaster>(ray);
    l->Panel = engine::Ref<engine::Image>(panel);
    l->LoadingTxt = engine::Ref<engine::Text>(text);
    l->ShowLoading();
    EXPECT_FLOAT_EQ(panel->color().a, 0.5f);
    EXPECT_FLOAT_EQ(text->color().a, 1);
    EXPECT_TRUE(ray->enabled());
}

TEST_F(ScenePiecesTest, PhrasesComeFromTheirListsAndNothingPlayingIsFalseAfterLoggingEachName) {
    StartGame("Intro");
    const auto& ok = GameController::successPhrase;
    const auto& fail = GameController::failPhrase;
    EXPECT_EQ(ok.size(), 6u);
    EXPECT_EQ(fail.size(), 5u);
    // The pick is random, so fifty draws are made and each one only has to be a member of its own
    // list.
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(std::find(ok.begin(), ok.end(), GameController::GetRandomSuccsesPhrase()), ok.end());
        EXPECT_NE(std::find(fail.begin(), fail.end(), GameController::GetRandomFailPhrase()), fail.end());
    }
    // With no sound playing, the search goes on through the names instead of stopping at the first
    // silent one, and leaves log lines behind. The count of 2 covers both calls together, so the
    // log must be empty before them.
    clearLog();
    EXPECT_FALSE(GameController::IsSuccsesPhrasePlaying());
    EXPECT_FALSE(GameController::IsFailsPhrasePlaying());
    EXPECT_EQ(countLogged("uv-gv-23"), 2);
    EXPECT_TRUE(logged("uv-gv-57"));
    EXPECT_TRUE(ReadSceneNames::ReadNames().empty());
}

} // namespace
