/*
 * Puts together a small final fight from bare game objects, so that tests can drive its parts
 * without loading a scene. MakeFight builds everything and leaves pointers to it in the fixture's
 * members, StartFight adds the frame in which the controller starts, and Drag then plays a pointer
 * gesture through a card and a slot. MakeMonster supplies the controller's templates and also
 * gives a test a single monster to hit. The members stay null until MakeFight has run, so fill and
 * Drag need it first. Counter listens to an event for as long as its scope lasts.
 */
#pragma once
// The final fight on the fixed clock: the game state, a main camera, the controller with its bar at 0.5, the
// big monster at spot 2, three spots and slots, five small-monster templates (inactive, index = kind) and
// five cards in their row places with stand-in figures.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fights/final_fight/AllFightBossKinds.h"
#include "fights/final_fight/AllFightController.h"
#include "fights/final_fight/C_MainBoss.h"
#include "fights/final_fight/ColourController.h"
#include "fights/final_fight/DragablePersAllFight.h"
#include "fights/final_fight/DropPesonResiverAllFight.h"
#include "fights/final_fight/Hand.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/playground/UIController.h"
#include "tests/game/flow/GameStateFixture.h"

#include <array>
#include <string>

namespace final_fight_test {

using engine::GameObject;
using engine::Vector3;

// The position is the kind: monster k and card k both take kTags[k], so index 2 gives "Slime" to
// each. The order must agree with the switch in MakeMonster.
inline const std::array<std::string, 5> kTags = {"Lava", "Flower", "Slime", "Water", "Cloud"};

class FinalFightFixture : public game_test::GameStateFixture {
protected:
    /// A small monster of kind `kind` with its own bar, not yet active.
    AllFightBossKind* MakeMonster(int kind, bool active = false) {
        GameObject* g = GameObject::Create("Monster" + std::to_string(kind));
        g->SetActive(active);
        g->tag(kTags[kind]);
        AllFightBossKind* m = nullptr;
        switch (kind) {
        case 0:
            m = g->AddComponent<LavaController>();
            break;
        case 1:
            m = g->AddComponent<FlowerController>();
            break;
        case 2:
            m = g->AddComponent<SlimeController>();
            break;
        case 3:
            m = g->AddComponent<WaterControllerAllFight>();
            break;
        // Anything but 0 to 3 would land here, yet kTags[kind] has already been read above, so
        // kind must stay within 0 to 4.
        default:
            m = g->AddComponent<CloudController>();
            break;
        }
        m->index = kind;
        GameObject* bar = GameObject::Create("Bar", g->transform(), true);
        m->Health = bar->AddComponent<engine::Image>();
        // Starts full; tests that need a hurt monster overwrite this.
        m->Health->fillAmount(1);
        return m;
    }

    /// The whole scene; the controller starts on the next frame.
    AllFightController* MakeFight() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* bar = GameObject::Create("Bar", canvas->transform(), true)->AddComponent<engine::Image>();
        bar->type(engine::ImageType::Filled);
        // Halfway, so a gain and a loss can both show without meeting 0 or 1.
        bar->fillAmount(0.5f);
        display = GameObject::Create("Display")->AddComponent<UIController>();
        display->Winscreen = GameObject::Create("Winscreen");
        display->FallScreen = GameObject::Create("FallScreen");
        display->Winscreen->SetActive(false);
        display->FallScreen->SetActive(false);

        GameObject* b = GameObject::Create("MainBoss");
        b->transform()->position({30, 5.47f, 0});
        bigMonster = b->AddComponent<C_MainBoss>();

        GameObject* f = GameObject::Create("Fight");
        fight = f->AddComponent<AllFightController>();
        fight->Health = bar;
        fight->UI = display;
        fight->BOSS = bigMonster;
        // Spot i and slot i share their index: the spots lie at y 10, 7 and 4, the slots at y 4, 1
        // and -2.
        for (int i = 0; i < 3; ++i) {
            GameObject* p = GameObject::Create("Pos" + std::to_string(i));
            p->transform()->position({18, 10.f - 3 * i, 0});
            fight->poses.push_back(p);
            GameObject* s = GameObject::Create("Slot" + std::to_string(i));
            s->transform()->position({-12, 4.f - 3 * i, 0});
            slots[i] = s->AddComponent<DropPesonResiverAllFight>();
            // The tests expect a dropped card to take this number as its IDpos.
            slots[i]->IDPos = i;
            fight->heroPoses.push_back(s);
        }
        // bosses and colours are filled in the same pass, so index k means the same kind in both
        // lists.
        for (int k = 0; k < 5; ++k) {
            fight->bosses.push_back(MakeMonster(k)->gameObject());
            GameObject* place = GameObject::Create("Place" + std::to_string(k));
            place->transform()->position({-17, 5.f - 2 * k, 0});
            // The place is the card's home: a card sent back from a slot is expected under this
            // parent again.
            GameObject* card = GameObject::Create("Card" + std::to_string(k), place->transform(), true);
            card->tag(kTags[k]);
            card->AddComponent<engine::BoxCollider2D>()->enabled(false);
            cards[k] = card->AddComponent<ColourController>();
            drags[k] = card->AddComponent<DragablePersAllFight>();
            GameObject* figure = GameObject::Create("Figure" + std::to_string(k));
            figure->AddComponent<engine::BoxCollider2D>();
            figure->SetActive(false);
            cards[k]->Lurra = figure;
            fight->colours.push_back(card);
        }
        GameObject* h = GameObject::Create("Hand");
        GameObject::Create("Sprite", h->transform(), true)->AddComponent<engine::SpriteRenderer>();
        hand = h->AddComponent<Hand>();
        h->SetActive(false);
        fight->Hand_ = hand;
        return fight;
    }
    AllFightController* StartFight() {
        MakeFight();
        Step();
        return fight;
    }
    float fill() const { return fight->Health->fillAmount(); }

    /// Drags card `k` and drops it on `slot` (null: nowhere).
    void Drag(int k, DropPesonResiverAllFight* slot) {
        // The drop goes out before the end of the drag, as a slot has to take the card first. No
        // frame is stepped here, so checks see the immediate result.
        engine::PointerEventData e;
        drags[k]->OnBeginDrag(e);
        if (slot) slot->OnDrop(e);
        drags[k]->OnEndDrag(e);
    }

    AllFightController* fight = nullptr;
    C_MainBoss* bigMonster = nullptr;
    UIController* display = nullptr;
    Hand* hand = nullptr;
    std::array<DropPesonResiverAllFight*, 3> slots{};
    std::array<ColourController*, 5> cards{};
    std::array<DragablePersAllFight*, 5> drags{};
};

/// Counts the raises of an event while alive.
template <class... A> struct Counter {
    // Subscribing in the body is safe for the order of members: handler is declared last but is
    // already built by then.
    explicit Counter(engine::Event<A...>& e) : event(e) { e.Add(handler); }
    // The counted events are static and outlive the test's locals; a handler left behind would
    // write into a dead counter.
    ~Counter() { event.Remove(handler); }
    int n = 0;
    engine::Event<A...>& event;
    // Captures this, so a copied counter would go on counting into the original. Argument values
    // are ignored.
    engine::Delegate<void(A...)> handler{[this](A...) { ++n; }};
};

} // namespace final_fight_test
