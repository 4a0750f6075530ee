#pragma once
// A road scene built in code: camera, game state, the road pools (one plain template per pool, tagged as the
// vehicles expect), gauges, lanes and a recording vehicle.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/travel/AHeroRoadController.h"
#include "levels/travel/RoadController.h"
#include "levels/travel/TravelObstacles.h"

#include <string>
#include <vector>

namespace travel_test {

using engine::GameObject;
using engine::Vector3;

/// A vehicle that records the finishing moves the level asks of it.
class FakeVehicle : public AHeroRoadController {
public:
    void MoveOnFinishPos() override { ++finishPos; }
    void Jump(engine::Transform*) override { ++jumps; }
    void Atack() override { ++attacks; }
    void AtackDubler() override { ++dublerAttacks; }
    void RunDubler(engine::Transform* parrentForPlane) override {
        ++dublerRuns;
        dublerParent = parrentForPlane;
    }
    int finishPos = 0, jumps = 0, attacks = 0, dublerAttacks = 0, dublerRuns = 0;
    engine::Transform* dublerParent = nullptr;
};

/// Counts the raises of an event while it lives.
class Counter {
public:
    explicit Counter(engine::Event<>& e) : m_event(e), m_handler([this] { ++count; }) {
        m_event += m_handler;
    }
    ~Counter() { m_event -= m_handler; }
    int count = 0;

private:
    engine::Event<>& m_event;
    engine::Delegate<void()> m_handler;
};

class TravelFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = GameObject::Create("State")->AddComponent<C_Game_Controller>();
        game->currentHero = Heroes::GorvaBetman;
        game->trainRoadDone = true;
        GameObject* c = GameObject::Create("Main Camera");
        c->tag("MainCamera");
        c->transform()->position({0, 0, -10});
        cam = c->AddComponent<engine::Camera>();
        cam->orthographic(true);
        cam->orthographicSize(5);
        cam->aspect(16.f / 9.f);
        Step();
    }

    /// Pools of the road table plus "Meat" and the effects; each template tagged as in the game data.
    void MakePools() {
        GameObject* shelf = GameObject::Create("Templates");
        shelf->SetActive(false);
        struct Kind {
            const char* pool;
            const char* tag;
        };
        const Kind kinds[] = {{"Arow", "Arrow"},   {"Fuel", "Battary"},    {"Meat", "Battary"},
                              {"Hole", "Hole"},    {"Car", "Buckler"},     {"Water", "Water"},
                              {"Wheel", "Wheel"},  {"Car1", "Buckler"},    {"Car2", "Buckler"},
                              {"Car3", "Buckler"}, {"ComicExplosion", ""}, {"ExplosionText", ""},
                              {"WaterSplash", ""}};
        for (const Kind& k : kinds) {
            GameObject* t = GameObject::Create(k.pool);
            t->transform()->SetParent(shelf->transform());
            if (*k.tag) t->tag(k.tag);
            t->AddComponent<engine::SpriteRenderer>()->sortingOrder(7);
            const std::string tag = k.tag;
            if (tag == "Arrow") t->AddComponent<ArrowController>();
            if (tag == "Battary") t->AddComponent<BattaryController>();
            if (tag == "Buckler" || tag == "Wheel") t->AddComponent<BucklerController>();
            if (tag == "Water") t->AddComponent<WaterController>();
            if (tag == "Hole") t->AddComponent<StaticObstacleController>();
            if (tag == "Arrow" || tag == "Hole" || tag == "Water")
                t->AddComponent<engine::PolygonCollider2D>();
            else if (!tag.empty())
                t->AddComponent<engine::BoxCollider2D>();
            PoolManager::PoolPart part;
            part.name = k.pool;
            part.prefab = t->AddComponent<PoolObject>();
            part.count = 2;
            parts.push_back(part);
        }
        PoolManager::Initialize(parts);
    }

    /// The level with gauges (time 0, fuel 1), four lanes, a monster template per given name and a
    /// recording vehicle of the current costume. Not started yet: one Step starts it.
    RoadController* MakeRoad(const std::vector<std::string>& monsters = {"LavaMonster", "SpiderMonster"}) {
        MakePools();
        GameObject* g = GameObject::Create("Road");
        road = g->AddComponent<RoadController>();
        auto gauge = [](const char* name, float fill) {
            auto* i = GameObject::Create(name, true)->AddComponent<engine::Image>();
            i->fillAmount(fill);
            return i;
        };
        road->Timer = gauge("Timer", 0);
        road->Fuel = gauge("Fuel", 1);
        road->HeroImage = gauge("Marker", 0);
        road->panelBurn = gauge("Burn", 0);
        for (int i = 0; i < 3; ++i) {
            auto s = std::make_shared<engine::Sprite>();
            s->name("Sprites/Road/fuel_" + std::to_string(i));
            road->fuelColours.push_back(s);
        }
        road->box_poses = {{12, 0.6f, 0}, {12, -0.9f, 0}, {12, -2.4f, 0}, {12, -3.9f, 0}};
        road->parent = GameObject::Create("Track")->transform();
        road->bossStartParent = GameObject::Create("BossStart")->transform();
        road->bossParent = GameObject::Create("BossEnd")->transform();
        GameObject* shelf = GameObject::Create("Monsters");
        shelf->SetActive(false);
        for (const std::string& m : monsters) {
            GameObject* t = GameObject::Create(m);
            t->SetActive(false);
            t->transform()->SetParent(shelf->transform());
            road->Bosses_.push_back(t);
        }
        GameObject* v = GameObject::Create(engine::EnumName(game->currentHero));
        v->SetActive(false);
        vehicle = v->AddComponent<FakeVehicle>();
        road->Heroes_.push_back(v);
        return road;
    }

    /// Starts the level and holds it in the training (no drain, no obstacles) until a swipe.
    void StartHeld() {
        game->trainRoadDone = false;
        Step();
    }

    /// Starts the level and runs past the 1 s delay and the (missing, so at once complete) voice line.
    void StartPlay() {
        Step();
        StepSeconds(1.1);
    }

    float fuel() const { return road->Fuel->fillAmount(); }
    bool fuelShows(int band) const { return road->Fuel->sprite() == road->fuelColours[band]; }

    C_Game_Controller* game = nullptr;
    engine::Camera* cam = nullptr;
    RoadController* road = nullptr;
    FakeVehicle* vehicle = nullptr;
    std::vector<PoolManager::PoolPart> parts;
};

inline engine::Collision2D Touch(GameObject* other) {
    engine::Collision2D c;
    c.gameObject = other;
    c.transform = other->transform();
    return c;
}

} // namespace travel_test
