// The hub on the fixed headless clock, over a scene of its own and silent voice clips of known lengths.
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/localization/InitLocalization.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/intro/IntroController.h"
#include "game/intro/StarsController.h"
#include "tests/support/LocalizedAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs parallel to kPowers: entry i of both describes the same hero, for example "IronGorva" and
// "iron" at index 3. The order also sets the costumes' places and the order in which they are
// expected to be punched.
const std::vector<std::string> kHeroes{"SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"};
const std::vector<std::string> kPowers{"super", "bat", "spider", "iron", "hulk"};

/// The voice clips and their lengths (seconds).
const std::map<std::string, double> kVoices{
    {"gv - 8", 1.0},   {"gv - 9", 0.5},   {"gv - 11", 1.5}, {"gv - 13", 2.0}, {"gv - 10", 0.25},
    {"gv - 14", 0.75}, {"gv - 12", 1.25}, {"gv - 15", 0.5}, {"gv - 54", 1.0}, {"gv - 53", 2.5},
    {"gv - 16", 1.0},  {"gv - 18", 1.0},  {"gv - 17", 1.0}, {"gv - 19", 1.0}, {"gv - 20", 1.0},
    {"gv - 31", 0.5},  {"gv - 55", 0.5}};

// Builds a scene reference to an object or, when a component name is given, to that component on
// it. Without a name the "component" key is left out altogether.
nlohmann::json Ref(const std::string& path, const std::string& component = {}) {
    nlohmann::json r{{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}

// Variations of the hub scene. The defaults give a complete hub with StarsController listed after
// IntroController, so a test sets just the part it wants to differ.
struct HubScene {
    bool starsFirst = false;     ///< StarsController enabled before IntroController
    bool withFigures = true;     ///< every power has a hero figure
    bool withFlyingStars = true; ///< one flying star per hero
};

// Writes the scene as JSON text. One loop builds the costumes, slots, stars and figures together
// with the references to them, so the paths must match the names and parents given to the objects
// further down.
std::string HubSceneJson(const HubScene& o) {
    using nlohmann::json;
    json costumes = json::array(), slots = json::array(), figures = json::array(), heroes = json::array();
    json colliders = json::array(), transforms = json::array(), moved = json::array(),
         statics = json::array();
    json slotsRefs = json::array();
    for (int i = 0; i < 5; ++i) {
        const std::string& h = kHeroes[i];
        // The costumes stand 3 apart at x = -6, -3, 0, 3 and 6, with y = -2. Their colliders start
        // disabled, which lets CollidersOn see the moment when the hub opens the choice.
        costumes.push_back({{"name", h},
                            {"transform", {{"position", {-6 + 3 * i, -2, 0}}}},
                            {"components",
                             {{{"type", "BoxCollider"}, {"size", {2, 2, 1}}, {"enabled", false}},
                              {{"type", "CostumeScr"}, {"HeroType", kPowers[i]}}}}});
        // "Full" has to stay the first child, because Lit reads the sprite through GetChild(0).
        slots.push_back(
            {{"name", "Slot" + std::to_string(i)},
             {"transform", {{"position", {-2 + i, 2, 0}}}},
             {"components", {{{"type", "StarsTaker"}}}},
             {"children",
              {{{"name", "Full"}, {"components", {{{"type", "SpriteRenderer"}, {"enabled", false}}}}}}}});
        // A flying star carries its hero's name and sits in the same Row as the slots, so
        // "Row/IronGorva" is the star and "Costumes/IronGorva" the costume.
        if (o.withFlyingStars)
            slots.push_back({{"name", h},
                             {"active", false},
                             {"transform", {{"position", {-6 + 3 * i, -4, 0}}}},
                             {"components", {{{"type", "StarsMove"}}}},
                             {"children", {{{"name", "Glow"}, {"active", false}}}}});
        // Without figures just the hero at index 0 loses his, together with his Heroes entry, so
        // no reference is left pointing at a missing object.
        if (o.withFigures || i != 0) {
            figures.push_back({{"name", h}, {"active", false}});
            heroes.push_back({{"type", kPowers[i]}, {"Object", Ref("Figures/" + h)}});
        }
        colliders.push_back(Ref("Costumes/" + h, "BoxCollider"));
        transforms.push_back(Ref("Costumes/" + h, "Transform"));
        if (o.withFlyingStars) moved.push_back(Ref("Row/" + h));
        statics.push_back(Ref("Row/Slot" + std::to_string(i)));
    }
    // The transforms end up one longer than the colliders: five costumes and then Choice, which
    // has its own BoxCollider2D in AllCostumesStuff.
    transforms.push_back(Ref("Choice", "Transform"));
    json hub{{"name", "Hub"},
             {"components",
              {{{"type", "IntroController"},
                {"stars", statics},
                {"light", Ref("Light", "Light")},
                {"AllCostumesStuff", Ref("Choice", "BoxCollider2D")},
                {"BossesScrollPanel", Ref("Panel")},
                {"BossesScrollPanelFade", Ref("Fade")},
                {"Stars_control", Ref("Stars", "StarsController")},
                {"GorvaMenuPersonage", Ref("Gorva")},
                {"AllHeroVSBoss", Ref("AllVsBoss")},
                {"Costumes", colliders},
                {"CostumesTr", transforms},
                {"Heroes", heroes},
                {"Shine", Ref("Shine", "ParticleSystem")}}}}};
    json stars{{"name", "Stars"},
               {"components",
                {{{"type", "StarsController"},
                  {"movedStars", moved},
                  {"staticStars", statics},
                  {"parentToStar", Ref("Row")}}}}};
    json objects = json::array();
    objects.push_back({{"template", "GameState/C_Game_Controller"}});
    objects.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"transform", {{"position", {0, 0, -10}}}},
         {"components", {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 5}}}}});
    objects.push_back({{"name", "Data"}, {"components", {{{"type", "GD"}}}}});
    // The place in the object list decides which of the two controllers is enabled first, and this
    // is the only thing that starsFirst changes.
    if (o.starsFirst) objects.push_back(stars);
    objects.push_back(hub);
    if (!o.starsFirst) objects.push_back(stars);
    objects.push_back({{"name", "Light"}, {"components", {{{"type", "Light"}, {"intensity", 0}}}}});
    objects.push_back({{"name", "Choice"},
                       {"transform", {{"position", {0, 2, 0}}}},
                       {"components",
                        {{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"enabled", false}},
                         {{"type", "AllHeroStuffChoise"}}}}});
    objects.push_back({{"name", "Row"}, {"children", slots}});
    objects.push_back({{"name", "Costumes"}, {"children", costumes}});
    objects.push_back({{"name", "Figures"}, {"children", figures}});
    for (const char* n : {"Panel", "Fade", "AllVsBoss"})
        objects.push_back({{"name", n}, {"active", false}});
    objects.push_back({{"name", "Gorva"}, {"components", {{{"type", "GorvaMenu"}}}}});
    objects.push_back({{"name", "Shine"}, {"active", false}, {"components", {{{"type", "ParticleSystem"}}}}});
    return json{{"objects", objects}}.dump();
}

// Drives the hub in a fixed order: Boot writes the assets and stored values, Count subscribes to
// events that the arrival may raise, Arrive loads the hub, and At steps to a moment after it. The
// clips have known lengths, so the expected moments are plain sums.
class HubTest : public engine::testing::EngineFixture {
protected:
    /// Boots over a hub scene with `prefs` stored; `voices` are the clips present.
    void Boot(const HubScene& scene, const std::string& prefs = "{}",
              const std::map<std::string, double>& voices = kVoices) {
        // The scene list, the copied resources, the generated scenes and the clips must all be on
        // disk before RestartWith points the engine at this folder.
        makeAssets({"InitScene", "Intro", "DressUp", "AllFight"},
                   R"("tags": ["Restart", "RestartAllFight"])");
        auto copy = [&](const std::string& rel) {
            std::ifstream in(sourceAssets() / rel);
            writeFile("assets/" + rel, std::string(std::istreambuf_iterator<char>(in), {}));
        };
        copy("Resources/GameState/C_Game_Controller.json");
        copy("Resources/ProjectSettings.json");
        copy("Resources/FadeScreen.json");
        writeFile("assets/scenes/InitScene.json",
                  R"({"objects": [{"template": "GameState/C_Game_Controller"}]})");
        writeFile("assets/scenes/Intro.json", HubSceneJson(scene));
        for (const char* s : {"DressUp", "AllFight"})
            writeFile(std::string("assets/scenes/") + s + ".json", R"({"objects": [{"name": "Thing"}]})");
        // Each clip is silent and exactly as long as the map says. A key missing from the map gets
        // no file, which is how a test takes a line away.
        for (const auto& [key, seconds] : voices)
            writeFile("assets/Resources/Sounds/MultiLanguage/English/" + key + ".wav",
                      kwbtest::SilentWav(seconds));
        RestartWith(tempDir() / "assets");
        // The old values are dropped and the new ones stored before the first scene loads, because
        // that scene creates the controller.
        engine::PlayerPrefs::DeleteAll();
        const auto stored = nlohmann::json::parse(prefs);
        // Both groups are optional and default to an empty object. They are kept in named
        // variables because items() refers to its object, and a temporary would be destroyed
        // before the loop had finished.
        const auto ints = stored.value("ints", nlohmann::json::object());
        const auto texts = stored.value("strings", nlohmann::json::object());
        for (const auto& [key, value] : ints.items())
            engine::PlayerPrefs::SetInt(key, value.get<int>());
        for (const auto& [key, value] : texts.items())
            engine::PlayerPrefs::SetString(key, value.get<std::string>());
        engine::PlayerPrefs::Save();
        engine::Application::systemLanguage(engine::SystemLanguage::English);
        KWB::Localization::InitLocalization::Init();
        engine::SceneManager::LoadFirstScene("InitScene");
        // The loader hears the ads' closed events, as after start-up.
        KWB::SceneManagement::ServiceCalls::SubscribeAdsClosed(
            &KWB::SceneManagement::SceneLoaderBase::ContinueLaodSceneAfterOffers);
        Step(2);
    }
    /// Loads the hub; `before` runs on the game state first (a pass of play that has just ended).
    void Arrive(const std::function<void(C_Game_Controller&)>& before = {}) {
        // Runs before the load, so the hub finds the changed state when it starts. Nothing is
        // called if there is no callback or no controller.
        if (before && game()) before(*game());
        engine::SceneManager::LoadScene("Intro");
        Step(2);
        // Taken after the two steps, so every time passed to At counts from here and not from the
        // LoadScene call.
        m_arrival = engine::Time::time();
    }
    /// A child of a root object, active or not.
    static engine::GameObject* Child(const std::string& root, const std::string& name) {
        return engine::GameObject::Find(root)->transform()->Find(name)->gameObject();
    }
    static C_Game_Controller* game() { return C_Game_Controller::Instance(); }
    static IntroController* hub() { return engine::GameObject::Find("Hub")->GetComponent<IntroController>(); }
    /// Steps to `t` seconds of game time after the arrival.
    void At(double t) {
        // Stops at the first step that reaches t, so it can run over by part of a step. A time
        // already passed returns at once, hence the checks in a test must go forward in time.
        while (engine::Time::time() - m_arrival < t)
            Step();
    }
    static engine::Vector3 Scale(const std::string& costume) {
        auto* o = costume == "Choice" ? engine::GameObject::Find("Choice") : Child("Costumes", costume);
        return o->transform()->localScale();
    }
    // A costume at rest has scale 1. The check sees a punch only while it is moving the scale, so
    // it has to be made shortly after the punch begins.
    static bool Punched(const std::string& costume) {
        const auto s = Scale(costume);
        return std::abs(s.x - 1) > 1e-4f;
    }
    // The first costume's collider stands for all five.
    static bool CollidersOn() {
        return Child("Costumes", "SuperGorva")->GetComponent<engine::BoxCollider>()->enabled();
    }
    static bool Lit(int slot) {
        return Child("Row", "Slot" + std::to_string(slot))
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::SpriteRenderer>()
            ->enabled();
    }
    // Subscribes a counter under the event's address. The lambda can keep a pointer into the map
    // because std::map does not move its elements when others are added.
    int Count(engine::Event<>& e) {
        auto* n = &m_counts[&e];
        e.Add([n] { ++*n; });
        return 0;
    }
    int counted(engine::Event<>& e) { return m_counts[&e]; }

    double m_arrival = 0;
    std::map<void*, int> m_counts;
};

// The first costume's moment: 2 s of waiting, then three clips of 1.0, 0.5 and 1.5 s, each
// followed by a 0.7 s pause, which makes 7.1 s.
constexpr double kFirstPunch = 2 + (1.0 + 0.7) + (0.5 + 0.7) + (1.5 + 0.7);

TEST_F(HubTest, FirstVisitLightsFourStarsAndPunchesAtTheSummedTimes) {
    Boot({});
    Arrive();
    EXPECT_TRUE(game()->firstIntroPlayed);
    // With nothing stored, the first visit itself gives four stars, so slots 0 to 3 are lit and
    // slot 4 stays dark.
    EXPECT_EQ(game()->starsStatuses.size(), 4u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Lit(i), i < 4) << i;

    At(1.95);
    EXPECT_FALSE(CollidersOn());
    At(2.05);
    EXPECT_TRUE(CollidersOn());

    // Costume i is punched after the clips before it, each with its 0.7 s pause.
    const double punches[] = {kFirstPunch, kFirstPunch + 2.7, kFirstPunch + 2.7 + 0.95,
                              kFirstPunch + 2.7 + 0.95 + 1.45, kFirstPunch + 2.7 + 0.95 + 1.45 + 1.95};
    // The sums come to 7.1, 9.8, 10.75, 12.2 and 14.15 s. Each costume is checked just before and
    // just after its moment, which catches a punch that is early as well as one that is late.
    for (int i = 0; i < 5; ++i) {
        At(punches[i] - 0.05);
        EXPECT_FALSE(Punched(kHeroes[i])) << kHeroes[i];
        At(punches[i] + 0.1);
        EXPECT_TRUE(Punched(kHeroes[i])) << kHeroes[i];
    }
}

TEST_F(HubTest, AfterAWonFightTheIntroductionWaitsForTheStarAndTheStarIsSaved) {
    Boot({}, R"({"ints": {"countFilledStars": 2}, "strings": {"firstIntroPlayed": "True"}})");
    // Stands in for a won fight: levelIsDone asks for a new star and currentHero picks which star
    // flies.
    Arrive([](C_Game_Controller& g) {
        g.levelIsDone = true;
        g.currentHero = Heroes::IronGorva;
    });
    EXPECT_FALSE(game()->levelIsDone);
    // Reads the stored values back, so the 3 must have been saved on arrival, before the star has
    // landed.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("countFilledStars", 0), 3);
    EXPECT_TRUE(Child("Row", "IronGorva")->activeSelf());

    // The flight takes about a second. Two stars were filled before, so the new one lands in slot
    // 2, the third.
    At(1.1);
    EXPECT_FALSE(Child("Row", "IronGorva")->activeSelf());
    EXPECT_TRUE(Lit(2));
    // The usual 2 s wait starts when the star lands, so the colliders come on at about 3 s and not
    // at 2 s as on a first visit.
    At(2.9);
    EXPECT_FALSE(CollidersOn());
    At(3.2);
    EXPECT_TRUE(CollidersOn());
}

// The parameter is HubScene::starsFirst, so the same expectations are checked with either
// controller enabled first.
class FifthStar : public HubTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FifthStar, OpensTheAllHeroesChoiceOnceInEitherEnableOrder) {
    HubScene scene;
    scene.starsFirst = GetParam();
    // Four stored stars and one won fight make the arriving star the fifth, which completes the
    // row.
    Boot(scene, R"({"ints": {"countFilledStars": 4}, "strings": {"firstIntroPlayed": "True"}})");
    Count(StarsController::AllStarsInPosition());
    Count(IntroController::EndMessage());
    Arrive([](C_Game_Controller& g) {
        g.levelIsDone = true;
        g.currentHero = Heroes::SuperGorva;
    });
    At(1.1);
    EXPECT_TRUE(game()->levelActivated);
    EXPECT_EQ(counted(StarsController::AllStarsInPosition()), 1);
    // The introduction starts once, after "gv - 53" less half a second.
    At(1.0 + 2.0 + 0.3);
    // Long enough for the whole introduction to end, so a second one started by mistake would add
    // to the EndMessage count below.
    At(30);
    EXPECT_EQ(counted(IntroController::EndMessage()), 2); // the row's own line and one introduction
    EXPECT_TRUE(engine::GameObject::Find("Choice")->GetComponent<engine::BoxCollider2D>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(EnableOrder, FifthStar, ::testing::Values(false, true));

TEST_F(HubTest, AFullRowLightsTheChoiceAtOnceAndPunchesItAfterTheUpdateLine) {
    Boot({}, R"({"ints": {"countFilledStars": 5}, "strings": {"levelActivated": "True"}})");
    Count(IntroController::EndMessageAll());
    Arrive();
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Light")->GetComponent<engine::Light>()->intensity(), 0.7f);
    EXPECT_FALSE(Child("Row", "Slot0")->activeSelf());
    // A full row skips the 2 s wait: costumes and Choice are already open at 0.1 s.
    At(0.1);
    EXPECT_TRUE(CollidersOn());
    EXPECT_TRUE(engine::GameObject::Find("Choice")->GetComponent<engine::BoxCollider2D>()->enabled());
    // The first costume comes at 7.1 - 2 = 5.1 s and the fifth at 12.15 s. The 1.0 s update line
    // and its pause follow, which puts the punch of Choice at 13.85 s.
    const double punch = kFirstPunch - 2 + 2.7 + 0.95 + 1.45 + 1.95 + (1.0 + 0.7);
    At(punch - 0.05);
    EXPECT_FALSE(Punched("Choice"));
    At(punch + 0.1);
    EXPECT_TRUE(Punched("Choice"));
    At(40);
    EXPECT_EQ(counted(IntroController::EndMessageAll()), 1);
}

TEST_F(HubTest, AFullRowWithoutTheUpdateLineRaisesNothingAfterTheIntroduction) {
    auto voices = kVoices;
    // The clip is removed from a copy, so no file is written for it. The introduction still runs,
    // but EndMessageAll is never raised.
    voices.erase("gv - 54");
    Boot({}, R"({"ints": {"countFilledStars": 5}, "strings": {"levelActivated": "True"}})", voices);
    Count(IntroController::EndMessageAll());
    Arrive();
    At(40);
    EXPECT_EQ(counted(IntroController::EndMessageAll()), 0);
}

TEST_F(HubTest, ATapCountsOnlyWhileTheChoiceIsOpen) {
    Boot({});
    Arrive();
    // Plays one tap at the centre of the first costume, (-6, -2) in world units. The script is set
    // for the next frame, and three steps let it be played and handled. The assertion inside
    // leaves the lambda only, not the test.
    auto tap = [&](double at) {
        At(at);
        auto script = std::make_shared<engine::InputScript>();
        ASSERT_TRUE(script->FromJson(nlohmann::json::parse(
            R"({"events": [{"frame": )" + std::to_string(engine::Time::frameCount() + 1) +
            R"(, "type": "tap", "position": [-6, -2], "space": "world"}]})")));
        engine::InputScript::Play(script);
        Step(3);
    };
    // At 1 s the colliders are still off, so the tap reaches nothing. The same tap at 3 s, past
    // the 2 s wait, chooses the hero.
    tap(1.0);
    EXPECT_FALSE(hub()->itemChoosen);
    tap(3.0);
    EXPECT_TRUE(hub()->itemChoosen);
    EXPECT_EQ(game()->currentHero, Heroes::SuperGorva);
    EXPECT_TRUE(Child("Figures", "SuperGorva")->activeSelf());
    // The introduction has stopped: no costume is punched and no invitation follows.
    At(kFirstPunch + 0.2);
    EXPECT_FALSE(Punched("SuperGorva"));
    // The hero leaves after its line and half a second; a second later the cards show.
    At(3.05 + 1.5 + 0.9 + 1.1);
    EXPECT_TRUE(hub()->BossesScrollPanel->activeSelf());
    EXPECT_TRUE(engine::GameObject::Find("Gorva")->activeSelf());
    tap(8.0);
    EXPECT_EQ(game()->currentHero, Heroes::SuperGorva);
}

TEST_F(HubTest, APowerWithoutAFigureIsIgnoredAndTheIntroductionGoesOn) {
    HubScene scene;
    scene.withFigures = false;
    Boot(scene);
    Arrive();
    At(2.5);
    // Raises the event directly, without a tap, for the one power that has no figure in this
    // scene.
    CostumeScr::TappedObject().Raise(GD::Powers::super);
    EXPECT_FALSE(hub()->itemChoosen);
    EXPECT_TRUE(hub()->EnableChose);
    // The first punch still comes at its usual 7.1 s, so the ignored choice neither stopped nor
    // restarted the introduction.
    At(kFirstPunch + 0.1);
    EXPECT_TRUE(Punched("SuperGorva"));
}

TEST_F(HubTest, WithoutAFlyingStarTheHubGoesOnAtOnce) {
    HubScene scene;
    scene.withFlyingStars = false;
    Boot(scene, R"({"ints": {"countFilledStars": 2}, "strings": {"firstIntroPlayed": "True"}})");
    Arrive([](C_Game_Controller& g) { g.levelIsDone = true; });
    // With no star to fly, the third slot is filled during the arrival and the 2 s wait starts
    // right away, so the colliders are on by 2.05 s.
    EXPECT_EQ(game()->starsStatuses.size(), 3u);
    EXPECT_TRUE(Lit(2));
    At(2.05);
    EXPECT_TRUE(CollidersOn());
}

TEST_F(HubTest, KillingTheHubsTweensLeavesAFrameworkFadeToFinish) {
    Boot({});
    Arrive();
    At(2.5);
    KWB::SceneManagement::SceneLoaderBase::SwitchToScene("DressUp", -1, engine::LoadSceneMode::Single);
    Step(5);
    // The fade must still be running here. If the scene had already changed, there would be no hub
    // left to find below.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Intro");
    // Choosing a hero makes the hub kill its own tweens while the loader's fade is in progress,
    // and that fade has to survive.
    CostumeScr::TappedObject().Raise(GD::Powers::bat);
    EXPECT_TRUE(hub()->itemChoosen);
    EXPECT_EQ(game()->currentHero, Heroes::GorvaBetman);
    // The limit of 400 steps turns a fade that never ends into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 400 && KWB::SceneManagement::SceneLoaderBase::IsLoadingLevel(); ++i)
        Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "DressUp");
    EXPECT_FALSE(KWB::SceneManagement::SceneLoaderBase::IsLoadingLevel());
}

} // namespace
