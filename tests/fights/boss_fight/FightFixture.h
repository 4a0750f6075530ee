#pragma once
// A one-monster fight on the fixed clock: the game state, a main camera, the controller with its bar, two
// super-attack buttons, five stand-in hero figures (named by costume, hidden) and a monster figure carrying
// the monster base; the display with its two panels; the game data with winning and family figures.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fights/boss_fight/ABossFight.h"
#include "fights/boss_fight/EffectLifetime.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/MonsterFightFamily.h"
#include "game/data/GD.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/playground/UIController.h"
#include "tests/game/flow/GameStateFixture.h"

#include <string>

namespace fights_test {

using engine::GameObject;
using engine::Vector3;

/// The active copies of a pool.
inline int PoolOut(const std::string& pool) {
    int n = 0;
    for (const auto& part : *PoolManager::pools())
        if (part.name == pool && part.ferula)
            for (auto& o : part.ferula->objects)
                if (o && o->gameObject()->activeSelf()) ++n;
    return n;
}

class FightFixture : public game_test::GameStateFixture {
protected:
    /// The fight's scene; its controller starts on the next frame.
    Fight_Controller* MakeFight(Heroes hero = Heroes::SuperGorva, Bosses boss = Bosses::LavaMonster) {
        game->currentHero = hero;
        game->currentBoss = boss;
        GameObject* canvas = GameObject::Create("Canvas", true);
        canvas->AddComponent<engine::Canvas>();
        auto* bar = GameObject::Create("Bar", canvas->transform(), true)->AddComponent<engine::Image>();
        bar->type(engine::ImageType::Filled);
        buttons[0] = MakeButton(canvas, "Super1");
        buttons[1] = MakeButton(canvas, "Super2");

        GameObject* gdObject = GameObject::Create("GD");
        gd = gdObject->AddComponent<GD>();
        for (int i = 0; i < 5; ++i) {
            GameObject* win = GameObject::Create("Win" + std::to_string(i));
            gd->AllUIHeroes.push_back({static_cast<GD::Powers>(i), win});
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* f = GameObject::Create("Family" + std::to_string(i));
            gd->AllPersonages.push_back({static_cast<GD::Animal>(i), f});
        }

        display = GameObject::Create("Display")->AddComponent<UIController>();
        display->Winscreen = GameObject::Create("Winscreen");
        display->FallScreen = GameObject::Create("FallScreen");
        display->Winscreen->SetActive(false);
        display->FallScreen->SetActive(false);

        GameObject* bossObject = GameObject::Create("Boss");
        bossObject->transform()->position({6, 0, 0});
        bossObject->AddComponent<engine::BoxCollider2D>()->size({2, 2});
        monster = bossObject->AddComponent<ABossFight>();
        bossObject->SetActive(false);

        fight = GameObject::Create("Fight")->AddComponent<Fight_Controller>();
        fight->Health = bar;
        fight->SuperAtackBtn = buttons[0];
        fight->SuperAtackBtn2 = buttons[1];
        fight->Boss = bossObject;
        fight->UIManager = display;
        for (Heroes h : engine::EnumValues<Heroes>()) {
            GameObject* figure = GameObject::Create(engine::EnumName(h));
            figure->tag("Personage");
            figure->transform()->position({-6, 0, 0});
            figure->AddComponent<engine::BoxCollider2D>()->size({2, 2});
            figure->SetActive(false);
            fight->Heroes_.push_back(figure);
        }
        return fight;
    }
    static engine::Button* MakeButton(GameObject* canvas, const std::string& name) {
        GameObject* g = GameObject::Create(name, canvas->transform(), true);
        g->AddComponent<engine::Image>();
        return g->AddComponent<engine::Button>();
    }
    /// Starts the fight.
    Fight_Controller* StartFight(Heroes hero = Heroes::SuperGorva, Bosses boss = Bosses::LavaMonster) {
        MakeFight(hero, boss);
        Step();
        return fight;
    }
    float fill() const { return fight->Health->fillAmount(); }

    /// Presses and releases the pointer over a world point (one frame each).
    void TapWorld(Vector3 world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        engine::Input::FeedMousePosition({s.x, s.y});
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }

    /// Pools of plain effects (each with a lifetime when `lifetime` > 0), `count` copies each.
    void MakePools(std::initializer_list<std::string> names, float lifetime = 0, int count = 2) {
        for (const std::string& n : names) {
            GameObject* t = GameObject::Create(n);
            t->SetActive(false);
            auto* mark = t->AddComponent<PoolObject>();
            if (lifetime > 0) t->AddComponent<EffectLifetime>()->lifetime = lifetime;
            m_parts.push_back({n, mark, count, nullptr});
        }
        PoolManager::Initialize(m_parts);
    }
    /// The active copies of a pool.
    static int Out(const std::string& pool) { return PoolOut(pool); }

    std::vector<PoolManager::PoolPart> m_parts;
    Fight_Controller* fight = nullptr;
    ABossFight* monster = nullptr;
    UIController* display = nullptr;
    GD* gd = nullptr;
    engine::Button* buttons[2] = {nullptr, nullptr};
};

/// Counts the raises of an argument-free event while alive.
struct Counter {
    explicit Counter(engine::Event<>& e) : event(e) { e.Add(handler); }
    ~Counter() { event.Remove(handler); }
    int n = 0;
    engine::Event<>& event;
    engine::Delegate<void()> handler{[this] { ++n; }};
};

/// Takes a shot from its pool at `at` and pushes it from rest as a monster's throw `t` does; null when the
/// pool or the shot's body is missing.
inline GameObject* ThrowShot(const std::string& pool, Vector3 at, const MonsterThrow& t) {
    GameObject* taken = PoolManager::GetObject(pool, at);
    auto* body = taken ? taken->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!body) return nullptr;
    body->velocity({0, 0});
    body->AddForce({0, t.up});
    body->AddForce(t.side);
    return taken;
}

} // namespace fights_test
