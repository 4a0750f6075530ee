// The city monster figures: a hit only from a hero shot with the finger on the figure, the walk and stand
// with the hero, the hit's return, and nothing after the end of the run.
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "game/data/PoolManager.h"
#include "levels/playground/ABoss_playground_city_controller.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::GameObject;

// Each test gets a camera at half-height 7, a hero shot to collide with and a pool holding one
// spark object. The figure tests then drive the static hero and level events directly.
class CityFigureTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* c = GameObject::Create("Main Camera");
        c->tag("MainCamera");
        c->transform()->position({0, 0, -10});
        cam = c->AddComponent<engine::Camera>();
        cam->orthographic(true);
        cam->orthographicSize(7);
        shot = GameObject::Create("Shot");
        // This tag is what marks a hero shot. An object without it, such as the crate in the first
        // test, does not count as a hit.
        shot->tag("Liser");
        GameObject* t = GameObject::Create("SparksExplosionBigger");
        t->SetActive(false);
        std::vector<PoolManager::PoolPart> parts(1);
        parts[0].name = t->name();
        parts[0].prefab = t->AddComponent<PoolObject>();
        // With a single pooled object, sparks have to be returned before the count in the second
        // test can drop to zero.
        parts[0].count = 1;
        PoolManager::Initialize(parts);
    }
    /// A figure named `name` at (5, 0) on layer 18 with a 2 x 2 collider and a skeleton of short animations.
    template <class T> T* Figure(const std::string& name, float hitLength = 0.8f) {
        GameObject* g = GameObject::Create(name);
        g->layer(18);
        g->transform()->position({5, 0, 0});
        // Centred on (5, 0), the collider covers x from 4 to 6 and y from -1 to 1. A finger at (5,
        // 0) is on the figure and one at (-5, 0) is far off.
        g->AddComponent<engine::BoxCollider2D>()->size({2, 2});
        auto* skel = g->AddComponent<engine::SkeletonAnimation>();
        nlohmann::json anims = nlohmann::json::array();
        for (const char* n : {"talk", "idel", "idel2", "idel3", "walk", "hit_back", "idle", "idle_talk",
                              "welk", "poxodka", "hit"})
            anims.push_back({{"name", n}, {"duration", 2}});
        // Only "hit2" has a length the caller can choose. All the other animations last 2 s, which
        // the return times below rely on.
        anims.push_back({{"name", "hit2"}, {"duration", hitLength}});
        skel->SetSkeletonData(engine::SkeletonData::FromJson(
            {{"skeleton", {{"bones", {{{"name", "root"}}}}, {"animations", anims}}}}, "test skeleton"));
        auto* f = g->AddComponent<T>();
        // The animator is assigned before the Step, so the figure has its skeleton on its first
        // frame.
        f->animator = skel;
        Step();
        return f;
    }
    void Finger(float x, float y) {
        // Positions are given in world units and turned into pixels by the camera. The Step lets
        // the new finger position take effect before the caller goes on.
        const engine::Vector3 s = cam->WorldToScreenPoint({x, y, 0});
        engine::Input::FeedMousePosition({s.x, s.y});
        Step();
    }
    // The handler is called directly, so a shot needs neither a body nor a moving collider.
    static void ShotHits(ABoss_playground_city_controller* f, GameObject* by) {
        engine::Collision2D c;
        c.gameObject = by;
        c.transform = by->transform();
        f->OnCollisionEnter2D(c);
    }
    static std::string Current(ABoss_playground_city_controller* f) {
        auto e = f->animator->animationState().GetCurrent(0);
        // A track with nothing playing has no entry, and that is reported as an empty name.
        return e ? e->animationName() : "";
    }
    static int Sparks() {
        int n = 0;
        // Only the first pool is looked at, the one made in SetUp. Empty slots are skipped.
        for (auto& o : PoolManager::pools()->front().ferula->objects)
            if (o && o->gameObject()->activeSelf()) ++n;
        return n;
    }
    engine::Camera* cam = nullptr;
    GameObject* shot = nullptr;
};

TEST_F(CityFigureTest, AShotCountsOnlyWithTheFingerOnAFigureOfAnAcceptedName) {
    auto* flower = Figure<Flower_monster_controller>("flower_monster_sity");
    struct Case {
        float fingerX;
        bool heroShot;
        bool hit;
    };
    for (const Case& c : {Case{-5, true, false}, Case{5, false, false}, Case{5, true, true}}) {
        // The animation is put back to "walk" before each case, so a hit from an earlier case
        // cannot be mistaken for a new one.
        flower->animator->animationState().SetAnimation(0, "walk", true);
        Finger(c.fingerX, 0);
        ShotHits(flower, c.heroShot ? shot : GameObject::Create("Crate"));
        EXPECT_EQ(Current(flower) == "hit_back", c.hit) << c.fingerX << " " << c.heroShot;
    }
    auto* named = Figure<CloudMonster_controller>("flower_monster_sity"); // the cloud accepts "cloud_monster"
    named->animator->animationState().SetAnimation(0, "walk", true);
    // The finger is still at (5, 0) from the last case and the shot is a real one, so the name is
    // the only thing that can refuse this hit.
    ShotHits(named, shot);
    EXPECT_EQ(Current(named), "walk");
}

TEST_F(CityFigureTest, AHitReturnsToWhatTheFigureWasDoingAndTheSparksGoBack) {
    auto* f = Figure<Flower_monster_controller>("slime_monster");
    Finger(5, 0);
    ShotHits(f, shot); // walking: back to "walk" 2 - 0.3 s later
    EXPECT_EQ(Current(f), "hit_back");
    EXPECT_EQ(Sparks(), 1);
    StepSeconds(1.5);
    // The first hit would return at 1.7 s. At 2.0 s "hit_back" must still play, because this
    // second hit moves the return to 1.5 + 1.7 = 3.2 s. The check at 3.3 s then finds "walk".
    ShotHits(f, shot); // a second hit cancels the first's return
    StepSeconds(0.5);
    EXPECT_EQ(Current(f), "hit_back");
    StepSeconds(1.3);
    EXPECT_EQ(Current(f), "walk");
    EXPECT_EQ(Sparks(), 0); // each back 1 s after its hit

    // With the hero stopped, the figure turns round, seen as a negative x scale, and a hit now
    // leads back to a standing animation.
    PersonageHero::Stop();
    EXPECT_LT(f->transform()->localScale().x, 0);
    ShotHits(f, shot);
    StepSeconds(1.8);
    const std::string back = Current(f);
    // Either of two standing animations may be picked, so both are accepted.
    EXPECT_TRUE(back == "talk" || back == "idel2") << back;
}

TEST_F(CityFigureTest, TheOrangeFigureReturnsAtOnceFromAShortHit) {
    auto* f = Figure<Orange_monster_controller>("tornado_monster", 1.5f);
    Finger(5, 0);
    ShotHits(f, shot);
    EXPECT_EQ(Current(f), "hit2");
    // Two frames are enough for the return, although the "hit2" clip made here lasts 1.5 s: this
    // figure does not wait for the clip's end.
    Step(2);
    EXPECT_EQ(Current(f), "welk");
}

TEST_F(CityFigureTest, GoIsHeardFromTheFirstStopAndNothingChangesAfterTheEnd) {
    auto* f = Figure<Slug_monster_controller>("WaterMonster");
    // "idel" is set by hand so that a wrongly heard Go would show up as a change of animation.
    f->animator->animationState().SetAnimation(0, "idel", true);
    PersonageHero::Go(); // before any stop: not heard
    EXPECT_EQ(Current(f), "idel");
    // The first Stop is what makes the figure start to listen for Go, so the order Stop, then Go
    // matters here.
    PersonageHero::Stop();
    EXPECT_FALSE(f->isRunning);
    PersonageHero::Go();
    EXPECT_EQ(Current(f), "poxodka");
    EXPECT_TRUE(f->isRunning);
    EXPECT_GT(f->transform()->localScale().x, 0);

    PlaygroundController::BossTime();
    EXPECT_LT(f->transform()->localScale().x, 0); // facing away
    EXPECT_EQ(Current(f), "idle");
    // After the end, a stop, a go and a proper hit with the finger on the figure must all leave
    // the animation and the facing as they are.
    PersonageHero::Stop();
    PersonageHero::Go();
    Finger(5, 0);
    ShotHits(f, shot);
    EXPECT_EQ(Current(f), "idle");
    EXPECT_LT(f->transform()->localScale().x, 0);
}

} // namespace
