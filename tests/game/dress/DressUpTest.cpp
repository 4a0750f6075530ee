// The dress-up scene: the drop table, drags, taps, the hint hand, the next level and the legs.
#include "DressFixture.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/dress/C_LevelController.h"
#include "game/dress/C_RacconDressControl.h"
#include "game/dress/DragablePers.h"
#include "game/dress/DressPieces.h"
#include "game/dress/DropPesonResiver.h"
#include "game/dress/TapablePers.h"
#include "game/flow/SceneLoader.h"

#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

class DressUpTest : public DressFixture {
protected:
    // ASSERT_TRUE here leaves only this helper, so a test goes on even when the hero has not
    // arrived. The extra 0.1 s keeps the check clear of the exact end of the run.
    void OpenArrived(Heroes hero = Heroes::SuperGorva) {
        Open("DressUp", hero);
        StepSeconds(C_RacconDressControl::kRunSeconds + 0.1);
        ASSERT_TRUE(lc()->canDress);
    }
    static C_LevelController* lc() { return C_LevelController::Instance(); }
    static C_RacconDressControl* gorva() { return Comp<C_RacconDressControl>("Gorva"); }
    // The words are indexed by the enum's value, so their order must follow Heroes, and a hero
    // added to the enum needs a word here or the read runs past the array.
    static std::string Word(Heroes h) {
        const char* words[] = {"super", "bat", "spider", "iron", "hulk"};
        return words[static_cast<int>(h)];
    }
    // Builds the path from the enum name and the word: SuperGorva gives
    // "Wardrobes/SuperGorva/super" for the costume and "Wardrobes/SuperGorva/Masksuper" for the
    // mask.
    static GameObject* Piece(Heroes h, bool mask) {
        return Get("Wardrobes/" + engine::EnumName(h) + "/" + (mask ? "Mask" : "") + Word(h));
    }
    void Tap(GameObject* piece) { piece->GetComponent<TapablePers>()->OnPointerDown(pointer); }
    /// Presses, drags to (x, y) and releases there; `slot` gets the drop first when given.
    void Drag(GameObject* piece, float x, float y, GameObject* slot = nullptr) {
        // A drag begins with a press, so the tap's delayed flight is already pending when
        // OnBeginDrag runs and has to be cancelled there.
        Tap(piece);
        auto* d = piece->GetComponent<DragablePers>();
        d->OnBeginDrag(pointer);
        auto e = At(x, y);
        d->OnDrag(e);
        // The slot hears the drop before the drag ends, so it has already taken or refused the
        // piece when OnEndDrag runs. With no slot given, the release lands on nothing.
        if (slot) slot->GetComponent<DropPesonResiver>()->OnDrop(e);
        d->OnEndDrag(e);
    }
};

// Every piece on both slot tags: taken only on its own, raising its row's show and hide events and the count.
TEST_F(DressUpTest, TheDropTableAcceptsEachPieceOnItsOwnSlotAlone) {
    std::vector<std::string> raised;
    // The loop counts up to HideHead, so an event placed after it in the enum would go unrecorded.
    // The index is captured by value, which gives each handler its own number.
    for (int i = 0; i <= static_cast<int>(DressEvent::HideHead); ++i)
        DropPesonResiver::ShowEvent(static_cast<DressEvent>(i)) +=
            [&raised, i] { raised.push_back("event" + std::to_string(i)); };
    DropPesonResiver::RacconOneItemDressed += [&raised](std::string n) { raised.push_back("count " + n); };
    for (const auto& row : DressPieces::Rows()) {
        // Crossing each row with both tags gives one pairing the slot must take and one it must
        // refuse, with a fresh slot and piece for each.
        for (std::string_view tag : {DressPieces::kBodyTag, DressPieces::kHeadTag}) {
            GameObject* slot = GameObject::Create("slot");
            slot->tag(std::string(tag));
            auto* receiver = slot->AddComponent<DropPesonResiver>();
            GameObject* piece = GameObject::Create(std::string(row.piece));
            // No drag runs here, so the static is set by hand: it tells the receiver which piece
            // is being dropped.
            DragablePers::itemBeginDragged = engine::Ref<DragablePers>(piece->AddComponent<DragablePers>());
            raised.clear();
            receiver->OnDrop(pointer);
            bool own = tag == row.slotTag;
            std::vector<std::string> want;
            if (own) {
                // The order counts as well as the content: the show event first, the row's hide
                // event if it has one, and the count last. A refused piece leaves the wanted list
                // empty.
                want.push_back("event" + std::to_string(static_cast<int>(row.show)));
                if (row.hide) want.push_back("event" + std::to_string(static_cast<int>(*row.hide)));
                want.push_back("count " + std::string(row.piece));
            }
            EXPECT_EQ(raised, want) << row.piece << " on " << tag;
            EXPECT_EQ(receiver->itemPosition() == piece, own) << row.piece << " on " << tag;
            // A taken piece is switched off, while a refused one stays visible.
            EXPECT_EQ(piece->activeSelf(), !own);
            // A filled slot refuses the next piece.
            if (own) {
                // The second piece has the same name as the first and would fit this slot, so only
                // the slot being filled can explain the refusal.
                GameObject* other = GameObject::Create(std::string(row.piece));
                DragablePers::itemBeginDragged =
                    engine::Ref<DragablePers>(other->AddComponent<DragablePers>());
                raised.clear();
                receiver->OnDrop(pointer);
                EXPECT_TRUE(raised.empty());
                EXPECT_EQ(other->transform()->parent(), nullptr);
            }
        }
    }
}

TEST_F(DressUpTest, TouchesBeforeGorvaArrivesAreIgnored) {
    Open("DressUp", Heroes::SuperGorva);
    // Half a second falls within the run, before dressing is allowed.
    StepSeconds(0.5);
    GameObject* costume = Piece(Heroes::SuperGorva, false);
    Vector3 at = costume->transform()->position();
    Drag(costume, 0, 0, Get("BodySlot"));
    // A tap's flight is over within 1.4 s of the press, so after two seconds one started by the
    // ignored touch would have shown in the position or the count.
    StepSeconds(2);
    EXPECT_EQ(costume->transform()->position(), at);
    EXPECT_EQ(gorva()->currentRacconItemsCount, 0);
    // The ignored touch must not take the tap lock either, or the pieces could not be tapped once
    // the hero arrives.
    EXPECT_TRUE(lc()->canTap);
}

TEST_F(DressUpTest, ARefusedDropFliesBackAtATenthOfASecondPerUnitLockingTouches) {
    OpenArrived();
    GameObject* costume = Piece(Heroes::SuperGorva, false);
    Vector3 start = costume->transform()->position();
    // The release is 4 units from the start, so at 0.1 s per unit the way back takes 0.4 s.
    Drag(costume, start.x - 4, start.y, Get("HeadSlot")); // the costume on the head slot: refused
    EXPECT_FALSE(lc()->canDrug);
    EXPECT_FALSE(lc()->canTap);
    // At 0.35 s the costume is still on its way and the lock must hold.
    StepSeconds(0.4 - 0.05);
    EXPECT_FALSE(lc()->canTap);
    GameObject* mask = Piece(Heroes::SuperGorva, true);
    Vector3 maskAt = mask->transform()->position();
    // Touching the other piece during the flight must move nothing, as the lock covers the whole
    // wardrobe and not just the flying piece.
    Drag(mask, 0, 0);
    // This brings the total to 0.45 s, just past the end of the flight.
    StepSeconds(0.1);
    EXPECT_EQ(mask->transform()->position(), maskAt);
    EXPECT_TRUE(lc()->canDrug);
    EXPECT_TRUE(lc()->canTap);
    EXPECT_EQ(costume->transform()->position(), start);
    // The collider must be on after the return, or the piece could not be picked up again.
    EXPECT_TRUE(costume->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(gorva()->currentRacconItemsCount, 0);
}

TEST_F(DressUpTest, ATapFliesAfterATenthsThenForASecondAndADragInTheWaitCancelsIt) {
    OpenArrived();
    GameObject* costume = Piece(Heroes::SuperGorva, false);
    Vector3 start = costume->transform()->position();
    Tap(costume);
    // The press itself takes the lock, before the flight starts.
    EXPECT_FALSE(lc()->canTap);
    StepSeconds(0.28);
    EXPECT_EQ(costume->transform()->position(), start);
    // At 0.78 s in all the costume is in mid-flight: it has moved, drags are locked and nothing is
    // counted yet.
    StepSeconds(0.5);
    EXPECT_NE(costume->transform()->position(), start);
    EXPECT_FALSE(lc()->canDrug);
    EXPECT_EQ(gorva()->currentRacconItemsCount, 0);
    // At 1.38 s the flight is over. The piece is counted on arrival, the suit appears on the
    // figure, and the wardrobe piece and its slot disappear.
    StepSeconds(0.6);
    EXPECT_EQ(gorva()->currentRacconItemsCount, 1);
    EXPECT_TRUE(Shown("Gorva/Figure/SuperGorva/suit"));
    EXPECT_FALSE(Shown("Wardrobes/SuperGorva/super"));
    EXPECT_FALSE(Shown("BodySlot"));
    EXPECT_FALSE(costume->GetComponent<engine::BoxCollider2D>()->enabled());
    // A counted piece tapped again raises nothing.
    lc()->canTap = true;
    // The tap lock has just been opened by hand, so it cannot be what stops this second tap.
    Tap(costume);
    StepSeconds(1.5);
    EXPECT_EQ(gorva()->currentRacconItemsCount, 1);

    // The mask pressed, then dragged within the wait: no flight; the framework's tweens live on.
    float framework = 0;
    // This tween does not belong to the game. It runs for 1 s, less than the 1.6 s stepped below,
    // so it reaches 1 unless cancelling the tap kills more than the piece's own flight.
    engine::tween::Tweens::To([&] { return framework; }, [&](float v) { framework = v; }, 1.0f, 1.0f);
    GameObject* mask = Piece(Heroes::SuperGorva, true);
    Tap(mask);
    StepSeconds(0.1);
    auto* d = mask->GetComponent<DragablePers>();
    d->OnBeginDrag(pointer);
    auto e = At(3, 3);
    d->OnDrag(e);
    // OnEndDrag is left out, so nothing sends the mask back. It stays at x = 3 unless the
    // cancelled flight still moves it.
    StepSeconds(1.5);
    EXPECT_NEAR(mask->transform()->position().x, 3, 1e-3);
    EXPECT_EQ(gorva()->currentRacconItemsCount, 1);
    EXPECT_FLOAT_EQ(framework, 1.0f);
}

// Either piece first: the hand hides at once and points at the other piece 5 s later; after both it stays
// hidden.
TEST_F(DressUpTest, TheHandPointsAtTheOtherPiece) {
    for (bool maskFirst : {false, true}) {
        // Opening the scene again for each order starts with both pieces undressed and the hand's
        // wait from zero.
        OpenArrived();
        GameObject* hand = Get("Hand");
        EXPECT_FALSE(hand->activeSelf());
        StepSeconds(5);
        EXPECT_TRUE(hand->activeSelf()) << maskFirst;
        Tap(Piece(Heroes::SuperGorva, maskFirst));
        StepSeconds(TapablePers::kWait + TapablePers::kFlight + 0.05);
        EXPECT_FALSE(hand->activeSelf());
        // The hand's point is the opposite of the piece just worn: with the mask on, it moves to
        // the costume. It is placed there while still hidden.
        Vector3 point = Get(maskFirst ? "HandPoints/Costume" : "HandPoints/Mask")->transform()->position();
        EXPECT_EQ(hand->transform()->position(), point);
        // With the 0.05 s margin above, about 4.95 s have passed since the piece landed. The next
        // 0.2 s cross the 5 s mark.
        StepSeconds(4.9);
        EXPECT_FALSE(hand->activeSelf());
        StepSeconds(0.2);
        EXPECT_TRUE(hand->activeSelf()) << maskFirst;
        Tap(Piece(Heroes::SuperGorva, !maskFirst));
        StepSeconds(TapablePers::kWait + TapablePers::kFlight + 0.05);
        EXPECT_FALSE(hand->activeSelf());
        StepSeconds(0.5);
        EXPECT_FALSE(hand->activeSelf());
    }
}

// Each hero: its wardrobe, its parts shown, the legs back for heroes 0 and 1, and its level after the jump.
TEST_F(DressUpTest, EachHeroDressesAndLeavesForItsLevel) {
    struct Case {
        Heroes hero;
        KWB::Scenes next;
        bool legsBack, hidesBody, hidesHead;
    };
    using S = KWB::Scenes;
    // The flags vary independently: the spider and hulk suits hide both body and head, the iron
    // one hides the body alone, and the first two hide neither but bring the legs back.
    for (auto c : {Case{Heroes::SuperGorva, S::PlayGroundSpace, true, false, false},
                   Case{Heroes::GorvaBetman, S::PlaygroundRoad, true, false, false},
                   Case{Heroes::SpiderGorva, S::PlayGroundSpace, false, true, true},
                   Case{Heroes::IronGorva, S::PlayGroundSpace, false, true, false},
                   Case{Heroes::GorvaHulk, S::PlaygroundRoad, false, true, true}}) {
        std::string hero = engine::EnumName(c.hero);
        OpenArrived(c.hero);
        // Exactly one of the five wardrobes may be active, the chosen hero's.
        for (const char* h : {"SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"})
            EXPECT_EQ(Get("Wardrobes/" + std::string(h))->activeSelf(), h == hero) << h;
        EXPECT_FALSE(Shown("Gorva/Figure/legOver_l"));
        Drag(Piece(c.hero, false), -1, -2.4f, Get("BodySlot"));
        Drag(Piece(c.hero, true), -1, -1.2f, Get("HeadSlot"));
        EXPECT_TRUE(Shown("Gorva/Figure/" + hero + "/suit")) << hero;
        EXPECT_TRUE(Shown("Gorva/Figure/" + hero + "/hood")) << hero;
        // The plain leg is hidden for all five heroes. Only legOver_l tells apart those whose legs
        // come back in front.
        EXPECT_FALSE(Get("Gorva/Figure/leg_l")->activeSelf());
        EXPECT_EQ(Shown("Gorva/Figure/legOver_l"), c.legsBack) << hero;
        EXPECT_EQ(Shown("Gorva/Figure/arm_l"), !c.hidesBody) << hero;
        EXPECT_EQ(Shown("Gorva/Figure/head"), !c.hidesHead) << hero;
        // Both pieces are on, but the tube and the change of scene wait for the end of the jump,
        // so the target is still the current scene.
        EXPECT_FALSE(Get("Tube")->activeSelf());
        EXPECT_EQ(KWB::SceneLoader::GetTargetScene(), S::DressUp);
        StepSeconds(1.2); // the jump; its end calls SlideEnd
        EXPECT_TRUE(Get("Tube")->activeSelf());
        EXPECT_EQ(KWB::SceneLoader::GetTargetScene(), c.next) << hero;
    }
}

} // namespace
