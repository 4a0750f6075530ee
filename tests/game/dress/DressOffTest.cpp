// The dress-off scene: the start per hero, the widened mask, pieces flying back, counting once, the ending.
#include "DressFixture.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/dress/C_LevelControllerOff.h"
#include "game/dress/DragablePersOff.h"
#include "game/dress/DropPesonResiverOff.h"
#include "game/dress/TapablePersOff.h"
#include "game/flow/SceneLoader.h"

namespace {

using engine::GameObject;
using engine::Vector3;

const char* const kHeroes[] = {"SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"};

class DressOffTest : public DressFixture {
protected:
    static C_LevelControllerOff* lc() { return C_LevelControllerOff::Instance(); }
    void Tap(const char* piece) { Get(piece)->GetComponent<TapablePersOff>()->OnPointerDown(pointer); }
    void TapAndLand(const char* piece) {
        Tap(piece);
        StepSeconds(TapablePersOff::kWait + TapablePersOff::kFlight + 0.05);
    }
    /// Presses, drags to (x, y) and releases; `place` gets the drop first when given.
    void Drag(const char* piece, float x, float y, GameObject* place = nullptr) {
        Tap(piece);
        auto* d = Get(piece)->GetComponent<DragablePersOff>();
        d->OnBeginDrag(pointer);
        auto e = At(x, y);
        d->OnDrag(e);
        if (place) place->GetComponent<DropPesonResiverOff>()->OnDrop(e);
        d->OnEndDrag(e);
    }
    static GameObject* Place(Heroes h, const char* name) {
        return Get("Wardrobes/" + engine::EnumName(h) + "/" + name);
    }
    static KWB::Scenes Target() { return KWB::SceneLoader::GetTargetScene(); }
};

// Each hero starts dressed in its own costume and mask, with the pieces showing that hero's loose sprites.
TEST_F(DressOffTest, TheStartShowsTheHerosCostumeAndMask) {
    for (int h = 0; h < 5; ++h) {
        Heroes hero = static_cast<Heroes>(h);
        Open("DressOff", hero);
        for (const char* other : kHeroes) {
            bool own = kHeroes[h] == std::string(other);
            EXPECT_EQ(Shown("Gorva/Figure/" + std::string(other) + "/suit"), own) << kHeroes[h] << other;
            EXPECT_EQ(Shown("Gorva/Figure/" + std::string(other) + "/hood"), own) << kHeroes[h] << other;
            EXPECT_EQ(Get("Wardrobes/" + std::string(other))->activeSelf(), own);
        }
        bool covers = hero == Heroes::SpiderGorva || hero == Heroes::GorvaHulk;
        EXPECT_FALSE(Shown("Gorva/Figure/leg_l")) << kHeroes[h];
        EXPECT_EQ(Shown("Gorva/Figure/arm_l"), !(covers || hero == Heroes::IronGorva)) << kHeroes[h];
        EXPECT_EQ(Shown("Gorva/Figure/head"), !covers) << kHeroes[h];
        EXPECT_EQ(Comp<engine::SpriteRenderer>("body")->sprite(),
                  Comp<engine::SpriteRenderer>("Catalog/" + std::string(kHeroes[h]))->sprite());
        EXPECT_EQ(Comp<engine::SpriteRenderer>("mask")->sprite(),
                  Comp<engine::SpriteRenderer>("Catalog/" + std::string(kHeroes[h]) + "Mask")->sprite());
        EXPECT_FALSE(Shown("body"));
        int songs = 0;
        for (const char* song : {"Loop 1 song", "Loop 2 song", "Loop 3 song"})
            songs += KWB::Audio::AudioControllerBase::IsSoundPlaying(song) ? 1 : 0;
        EXPECT_EQ(songs, 1);
        EXPECT_FALSE(KWB::Audio::AudioControllerBase::IsSoundPlaying("Loop 4 song"));
    }
    EXPECT_FLOAT_EQ(KWB::Audio::AudioControllerBase::GetGroups(true).front()->Volume(), 0.5f);
}

// The hulk and spider masks widen while taken and get their scale back when they fly back; the costume
// shows on Gorva again and nothing counts.
TEST_F(DressOffTest, APieceDraggedBackRestoresItselfAndTheDrawnPart) {
    for (Heroes hero : {Heroes::GorvaHulk, Heroes::SpiderGorva, Heroes::SuperGorva}) {
        Open("DressOff", hero);
        std::string name = engine::EnumName(hero);
        GameObject* mask = Get("mask");
        Vector3 scale = mask->transform()->localScale();
        Vector3 start = mask->transform()->position();
        Tap("mask");
        auto* d = mask->GetComponent<DragablePersOff>();
        d->OnBeginDrag(pointer);
        bool wide = hero != Heroes::SuperGorva;
        EXPECT_FLOAT_EQ(mask->transform()->localScale().x, wide ? 1.5f : scale.x) << name;
        EXPECT_FALSE(Shown("Gorva/Figure/" + name + "/hood"));
        EXPECT_TRUE(Shown("mask"));
        auto e = At(3, 3);
        d->OnDrag(e);
        Get("Wardrobes/" + name + "/BodyPlace")
            ->GetComponent<DropPesonResiverOff>()
            ->OnDrop(e); // wrong place
        d->OnEndDrag(e);
        EXPECT_FALSE(lc()->canTap);
        StepSeconds((start - Vector3{3, 3, 0}).magnitude() * 0.1 + 0.05);
        EXPECT_EQ(mask->transform()->position(), start);
        EXPECT_EQ(mask->transform()->localScale(), scale) << name;
        EXPECT_TRUE(Shown("Gorva/Figure/" + name + "/hood")) << name;
        EXPECT_FALSE(Shown("mask"));
        EXPECT_TRUE(lc()->canTap);
        EXPECT_EQ(lc()->currentRacconItemsCount, 0);
    }
}

// A piece taken by a drag opens taps again; a piece tapped off and tapped again counts once; the hub loads
// 3 s after "win" has ended, not 3 s after the second piece.
TEST_F(DressOffTest, BothPiecesOffLeadToTheHubThreeSecondsAfterWin) {
    Open("DressOff", Heroes::SuperGorva);
    Drag("body", 5, -2.2f, Place(Heroes::SuperGorva, "BodyPlace"));
    EXPECT_EQ(lc()->currentRacconItemsCount, 1);
    EXPECT_TRUE(Shown("Wardrobes/SuperGorva/BodyPlace"));
    EXPECT_FALSE(Shown("Gorva/Figure/SuperGorva/suit"));
    EXPECT_TRUE(Shown("Gorva/Figure/leg_l"));
    EXPECT_TRUE(lc()->canTap);
    // A drop on a place that holds a piece is refused.
    Drag("mask", 5, -2.2f, Place(Heroes::SuperGorva, "BodyPlace"));
    StepSeconds(1);
    EXPECT_EQ(lc()->currentRacconItemsCount, 1);

    float winLength = engine::Resources::Load<engine::AudioClip>("Sounds/NonLanguage/win")->length();
    ASSERT_GT(winLength, 0.5f);
    TapAndLand("mask");
    EXPECT_EQ(lc()->currentRacconItemsCount, 2);
    EXPECT_FALSE(Get("mask")->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(Shown("Wardrobes/SuperGorva/HeadPlace"));
    // Tapped again, the counted mask raises nothing.
    TapAndLand("mask");
    EXPECT_EQ(lc()->currentRacconItemsCount, 2);
    StepSeconds(winLength + C_LevelControllerOff::kIntroDelay - 0.2 - 1.4);
    EXPECT_EQ(Target(), KWB::Scenes::DressOff);
    StepSeconds(0.3);
    EXPECT_EQ(Target(), KWB::Scenes::Intro);
}

// A "win" stopped before its end still completes once, at its length plus 1 s, and the hub loads.
TEST_F(DressOffTest, AWinStoppedEarlyStillLeadsToTheHub) {
    Open("DressOff", Heroes::IronGorva);
    float winLength = engine::Resources::Load<engine::AudioClip>("Sounds/NonLanguage/win")->length();
    TapAndLand("body");
    TapAndLand("mask");
    EXPECT_TRUE(KWB::Audio::AudioControllerBase::IsSoundPlaying("win"));
    Step();
    EXPECT_GT(KWB::Audio::AudioControllerBase::StopSound("win"), 0);
    StepSeconds(winLength + C_LevelControllerOff::kWinFallback + C_LevelControllerOff::kIntroDelay - 0.2);
    EXPECT_EQ(Target(), KWB::Scenes::DressOff);
    StepSeconds(0.4);
    EXPECT_EQ(Target(), KWB::Scenes::Intro);
}

// The hand shows 5 s after the start with its "DressOff" trigger, then points at the piece still on.
TEST_F(DressOffTest, TheHandPointsAtThePieceStillOn) {
    for (bool maskFirst : {false, true}) {
        Open("DressOff", Heroes::GorvaBetman);
        GameObject* hand = Get("Hand");
        StepSeconds(4.9);
        EXPECT_FALSE(hand->activeSelf());
        StepSeconds(0.2);
        ASSERT_TRUE(hand->activeSelf());
        Step(2);
        EXPECT_TRUE(
            hand->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("DressOff"));
        TapAndLand(maskFirst ? "mask" : "body");
        EXPECT_FALSE(hand->activeSelf());
        Vector3 point = Get(maskFirst ? "HandPoints/Body" : "HandPoints/Mask")->transform()->position();
        EXPECT_EQ(hand->transform()->position(), point) << maskFirst;
        StepSeconds(5.1);
        EXPECT_TRUE(hand->activeSelf()) << maskFirst;
        TapAndLand(maskFirst ? "body" : "mask");
        EXPECT_FALSE(hand->activeSelf());
    }
}

} // namespace
