// The training script on the fixed clock over silent voice clips of known lengths: the spikes after the
// opening lines, the vines after a tapped spike, the aura's one vine, and both endings into the flower fight.
#include "fights/training/FlowerSceneTraining.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineFixture.h"
#include "fights/RegisterTypes.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/ShotKinds.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/localization/InitLocalization.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "tests/support/LocalizedAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using engine::GameObject;
using Audio = KWB::Audio::AudioControllerBase;

/// The opening lines end at 0.5 s and 1.5 s.
const std::map<std::string, double> kVoices{
    {"gv - 31", 0.5}, {"gv - 32", 1.0}, {"gv - 34", 1.0}, {"gv - 49", 2.0}, {"gv - 50", 2.0}};

// Runs the training over a temporary asset folder with three tiny scenes and silent clips, so that
// every moment follows from the clip lengths. Tests raise the heroes', spikes' and vines' events
// by hand, then look at the thrown spikes, the vines, the sound playing and the active scene.
class TrainingTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        makeAssets({"InitScene", "TrainFight", "Fight_Flower"});
        for (const char* rel : {"Resources/GameState/C_Game_Controller.json",
                                "Resources/ProjectSettings.json", "Resources/FadeScreen.json"}) {
            // These settings are copied from the real assets; the scenes are written by hand and
            // hold next to nothing.
            std::ifstream in(sourceAssets() / rel);
            writeFile(std::string("assets/") + rel, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        writeFile("assets/scenes/InitScene.json", R"({"objects": [{"name": "Root"}]})");
        writeFile("assets/scenes/TrainFight.json",
                  R"({"objects": [{"template": "GameState/C_Game_Controller"}, {"name": "Root"}]})");
        writeFile("assets/scenes/Fight_Flower.json", R"({"objects": [{"name": "Flower fight"}]})");
        for (const auto& [key, seconds] : kVoices)
            writeFile("assets/Resources/Sounds/MultiLanguage/English/" + key + ".wav",
                      kwbtest::SilentWav(seconds));
        // The restart points the engine at the new folder, so every file has to be written before
        // it, and type registration, language and localization come after it. English is set
        // before Init because the clips lie in the English folder.
        RestartWith(tempDir() / "assets");
        RegisterFightTypes();
        engine::Application::systemLanguage(engine::SystemLanguage::English);
        KWB::Localization::InitLocalization::Init();
        engine::SceneManager::LoadFirstScene("TrainFight");
        // The loader hears the ads' closed events, as after start-up.
        KWB::SceneManagement::ServiceCalls::SubscribeAdsClosed(
            &KWB::SceneManagement::SceneLoaderBase::ContinueLaodSceneAfterOffers);
        Step();
        // A fixed seed makes the random choices the same on each run.
        engine::Random::InitState(3);
    }

    /// The monster figure with its script, a spike pool and a hidden vine; it starts on the next frame.
    FlowerSceneTraining* MakeTraining() {
        GameObject* spike = GameObject::Create("Spike");
        // An inactive template, so that it is not itself a flying spike.
        spike->SetActive(false);
        auto* mark = spike->AddComponent<PoolObject>();
        spike->AddComponent<engine::Rigidbody2D>()->gravityScale(0);
        spike->AddComponent<engine::CircleCollider2D>();
        spike->AddComponent<C_Spike_fight>();
        m_parts.push_back({"Spike", mark, 2, nullptr});
        PoolManager::Initialize(m_parts);

        GameObject* flower = GameObject::Create("Flower");
        flower->transform()->position({6, 0, 0});
        GameObject* start = GameObject::Create("start_pos", flower->transform());
        vine = GameObject::Create("Strip");
        vine->transform()->position({4, -3, 0});
        vine->SetActive(false);
        aura = GameObject::Create("AuraButton");
        aura->SetActive(false);
        // The fields are filled in before the next frame, in which the script starts and first
        // needs them.
        auto* t = flower->AddComponent<FlowerSceneTraining>();
        t->spikeTemplate = spike;
        t->start_pos = start->transform();
        t->strip = vine;
        t->auraButton = aura;
        return t;
    }
    // Counts the spikes active now; one that has gone back to its pool drops out of the number.
    static int Thrown() {
        int n = 0;
        for (const auto& part : *PoolManager::pools())
            if (part.name == "Spike" && part.ferula)
                for (auto& o : part.ferula->objects)
                    if (o && o->gameObject()->activeSelf()) ++n;
        return n;
    }
    /// Vines sent so far (copies of the hidden vine).
    static int Vines() {
        // Looks only at the root objects of the active scene. The hidden original is called
        // "Strip" and so is not counted.
        int n = 0;
        for (GameObject* g : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (g->name() == "Strip(Clone)") ++n;
        return n;
    }
    /// Runs until `seconds` after the script's start.
    void At(double seconds) {
        // The time is absolute from m_start, so At(12.1) after At(11.9) runs 0.2 s, and a moment
        // already past returns at once. The small margin keeps rounding from adding a frame.
        while (engine::Time::time() - m_start < seconds - 1e-6)
            Step();
    }
    /// Starts the script, then taps a spike once the spikes fly.
    FlowerSceneTraining* StartAndTapASpike() {
        FlowerSceneTraining* t = MakeTraining();
        Step();
        m_start = engine::Time::time();
        // The opening lines end at 1.5 s, so at 2 s the spikes have begun. The raise on the next
        // line stands for the player's tap.
        At(2);
        C_Spike_fight::ShotInSpike.Raise();
        return t;
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    std::vector<PoolManager::PoolPart> m_parts;
    GameObject* vine = nullptr;
    GameObject* aura = nullptr;
    double m_start = 0;
};

// The two flags are static and survive from one fight to the next, so they are set on purpose to
// show that the script clears them at its start. Spikes come at about 1.5, 2.5, 3.5 and 4.5 s: one
// is out at 1.6 s and four at 4.6 s.
TEST_F(TrainingTest, SpikesComeOnlyAfterTheSecondLineThenOneASecond) {
    Fight_Controller::isStreamActive = true; // left over from a fight
    Fight_Controller::isAuraActive = true;
    MakeTraining();
    Step();
    m_start = engine::Time::time();
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_FALSE(Fight_Controller::isAuraActive);
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 31"));
    At(1.4);
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 32"));
    EXPECT_EQ(Thrown(), 0);
    At(1.6);
    EXPECT_EQ(Thrown(), 1);
    At(4.6);
    EXPECT_EQ(Thrown(), 4);
    EXPECT_EQ(Vines(), 0);
}

TEST_F(TrainingTest, ATappedSpikeSendsAVineAtOnceThenEveryTenSecondsUntilATie) {
    StartAndTapASpike();
    const int spikes = Thrown();
    Step();
    EXPECT_EQ(Vines(), 1);
    // The tap came at about 2 s, so the second vine is due at about 12 s; the checks at 11.9 and
    // 12.1 s close in on that moment.
    At(11.9);
    EXPECT_EQ(Vines(), 1);
    At(12.1);
    EXPECT_EQ(Vines(), 2);
    EXPECT_EQ(Thrown(), spikes); // no spike after the tap
    AHeroFight::WebInHero.Raise();
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 49"));
    // Nearly 28 s, more than two of the ten-second gaps, show that the tie has stopped the vines.
    At(40);
    EXPECT_EQ(Vines(), 2);
    AHeroFight::WebFreeOutHero.Raise();
    EXPECT_FALSE(Audio::IsSoundPlaying("gv - 49"));
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 50"));
    EXPECT_TRUE(aura->activeSelf());
}

// Holding the aura sends a single vine and does not bring back the ten-second rhythm. The count is
// compared with before, because the earlier tap has already sent one; waiting until 30 s and then
// 60 s leaves room for several unwanted vines.
TEST_F(TrainingTest, HoldingTheAuraSendsOneVineAndReleasingItKeepsIt) {
    StartAndTapASpike();
    AHeroFight::WebInHero.Raise();
    AHeroFight::WebFreeOutHero.Raise();
    Step();
    const int before = Vines();
    AHeroFight::AuraActive.Raise();
    Step();
    EXPECT_EQ(Vines(), before + 1);
    At(30);
    EXPECT_EQ(Vines(), before + 1);
    AHeroFight::AuraDisactive.Raise();
    Step();
    EXPECT_EQ(Vines(), before + 1); // the vine already sent crawls on
    At(60);
    EXPECT_EQ(Vines(), before + 1);
}

TEST_F(TrainingTest, AVineBrokenOnTheAuraEndsTheTrainingIntoTheFlowerFight) {
    StartAndTapASpike();
    AHeroFight::WebInHero.Raise();
    AHeroFight::WebFreeOutHero.Raise();
    AHeroFight::AuraActive.Raise();
    // Raised after AuraActive, as a vine can break on the aura only while it is held. The hint "gv
    // - 50" must stop at once; the last line is looked for one frame later.
    C_StripMove::ShotInAura.Raise();
    EXPECT_FALSE(Audio::IsSoundPlaying("gv - 50"));
    Step();
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 34", true));
    EXPECT_TRUE(C_Game_Controller::Instance()->trainPlaygroundDone);
    // A second break must not start a second scene change; the count of log lines at the end of
    // the test checks this.
    C_StripMove::ShotInAura.Raise(); // no longer heard
    // The last line is 1 s long, so after 0.8 s the training scene must still be active. The 3 s
    // that follow cover the rest of the line and the loading.
    StepSeconds(0.8);
    EXPECT_EQ(Active(), "TrainFight");
    StepSeconds(3);
    EXPECT_EQ(Active(), "Fight_Flower");
    EXPECT_EQ(countLogged("Scene \"Fight_Flower\" is now the active scene"), 1);
}

// Each WebInHero counts as a tie. Two ties with their releases leave trainPlaygroundDone unset;
// the third sets it within the raise, before any frame passes.
TEST_F(TrainingTest, TheThirdTieEndsTheTrainingWithTheFreeingHintAfterTheLastLine) {
    FlowerSceneTraining* t = StartAndTapASpike();
    AHeroFight::WebInHero.Raise();
    AHeroFight::WebFreeOutHero.Raise();
    AHeroFight::WebInHero.Raise();
    AHeroFight::WebFreeOutHero.Raise();
    EXPECT_FALSE(C_Game_Controller::Instance()->trainPlaygroundDone);
    AHeroFight::WebInHero.Raise();
    EXPECT_EQ(t->countBraided, 3);
    EXPECT_TRUE(C_Game_Controller::Instance()->trainPlaygroundDone);
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 49"));
    Step();
    EXPECT_TRUE(Audio::IsSoundPlaying("gv - 34", true));
    // A vine breaking on the aura afterwards ends nothing a second time.
    AHeroFight::AuraActive.Raise();
    // The third tie has already ended the training, so this other ending must be ignored: the log
    // may show just one switch to the flower fight.
    C_StripMove::ShotInAura.Raise();
    StepSeconds(4);
    EXPECT_EQ(Active(), "Fight_Flower");
    EXPECT_EQ(countLogged("Scene \"Fight_Flower\" is now the active scene"), 1);
}

} // namespace
