// The cover's logo choice and the light phrase player's one-at-a-time happy phrase.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/flow/C_Game_Controller.h"
#include "game/menus/AudioManagerLight.h"
#include "game/menus/C_CamTransformTo3x4.h"
#include "game/menus/FadeScreenController.h"

#include <map>
#include <memory>
#include <optional>

namespace {

using engine::GameObject;

class SmallPiecesTest : public engine::testing::EngineFixture {
protected:
    // A sprite without a texture is enough here, as the tests compare only which sprite object is
    // shown. Each call makes a new object, so the variants can be told apart.
    static std::shared_ptr<engine::Sprite> Pic() { return engine::Sprite::Create(nullptr); }
};

TEST_F(SmallPiecesTest, LogoIsNeverTheLastOneAndFewLogosDoNotLoop) {
    auto* game = GameObject::Create("Game")->AddComponent<C_Game_Controller>();
    auto* go = GameObject::Create("Cover", true);
    // The cover is never activated, so the logo changes only through the direct ChangeLogo calls
    // below.
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* c = go->AddComponent<FadeScreenController>();
    c->logo = engine::Ref<engine::Image>(image);
    c->logoVariants = {Pic(), Pic(), Pic()};
    std::map<int, int> seen;
    for (int n = 0; n < 200; ++n) {
        // Resetting the last index to 0 in each round bans the same picture 200 times, which
        // leaves 1 and 2 to choose from. An even draw gives each about 100, so the bound of 60
        // leaves room for chance but catches a lopsided choice.
        game->lastIndexLogo = 0;
        c->ChangeLogo();
        ASSERT_NE(c->index, 0);
        EXPECT_EQ(game->lastIndexLogo, c->index);
        EXPECT_EQ(image->sprite(), c->logoVariants[static_cast<std::size_t>(c->index)]);
        ++seen[c->index];
    }
    EXPECT_GT(seen[1], 60);
    EXPECT_GT(seen[2], 60);

    c->logoVariants = {Pic()};
    c->ChangeLogo(); // one picture: shown, no endless draw
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(image->sprite(), c->logoVariants[0]);
    // This copy keeps the sprite alive once the list is cleared. An empty list must leave the
    // image as it was.
    const auto shown = image->sprite();
    c->logoVariants.clear();
    c->ChangeLogo();
    EXPECT_EQ(image->sprite(), shown);
}

TEST_F(SmallPiecesTest, HappyPhraseOneAtATimeThenAgainAfterItsLengthPlusTwoRealSeconds) {
    auto* a = GameObject::Create("Voice")->AddComponent<AudioManagerLight>();
    Step();
    a->PlayHappyPhrase(); // an empty pool plays nothing and keeps the gate open
    EXPECT_TRUE(a->isAbleToPlay);
    // 44100 samples at 44100 Hz last one second, so the gate reopens after 1 + 2 = 3 s. It is
    // still closed at 2.5 s and open at 2.5 + 0.6 = 3.1 s.
    a->randomPhrases = {engine::AudioClip::Create("yay", 44100, 1, 44100)}; // one second
    a->PlayHappyPhrase();
    EXPECT_FALSE(a->isAbleToPlay);
    ASSERT_EQ(a->currentAudio.size(), 1u);
    EXPECT_TRUE(KWB::Audio::AudioControllerBase::IsSoundPlaying("yay"));
    engine::Time::timeScale(0); // paused: the gate opens on real time
    StepSeconds(2.5);
    EXPECT_FALSE(a->isAbleToPlay);
    StepSeconds(0.6);
    EXPECT_TRUE(a->isAbleToPlay);
    a->PlayHappyPhrase();
    EXPECT_FALSE(a->isAbleToPlay);
}

} // namespace

namespace {

// The aspect is given in hundredths, so 4:3 is 133. Near that value each scene listed has a size,
// 139 still counts and 130 does not. At 160 only AllFight gets one, and at 165 or 177 none do,
// which shows as an empty optional.
TEST(CameraFit, SizesForNearFourThirdsAndSixteenTenths) {
    struct Case {
        int aspect;
        const char* scene;
        std::optional<float> size;
    };
    for (const Case c :
         {Case{133, "AllFight", 11.f}, Case{133, "DressUp", 9.f}, Case{133, "Intro", 7.f},
          Case{160, "AllFight", 10.f}, Case{160, "DressUp", std::nullopt}, Case{160, "Intro", std::nullopt},
          Case{177, "AllFight", std::nullopt}, Case{177, "DressUp", std::nullopt},
          Case{130, "Intro", std::nullopt}, Case{139, "Intro", 7.f}, Case{165, "AllFight", std::nullopt}})
        EXPECT_EQ(C_CamTransformTo3x4::SizeFor(c.aspect, c.scene), c.size) << c.aspect << " " << c.scene;
}

} // namespace
