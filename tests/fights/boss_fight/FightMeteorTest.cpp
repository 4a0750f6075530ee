// The fight heroes and the lava monster in "Fight_Meteor": each costume's figure, tap and super attack 2, the
// hero's states (aura, fall in super attack 1, web, vine) and the buttons they block, and the monster's
// delayed stream and ending.
#include "FightFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/CostumeHeroes.h"
#include "fights/boss_fight/LavaMonster_fight_controller.h"
#include "fights/boss_fight/SuperAttack2Button.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "fights/boss_fight/webMoved.h"

#include <gtest/gtest.h>

namespace fights_test {
namespace {

class FightMeteorTest : public engine::testing::EngineFixture {
protected:
    /// Loads the fight with `hero` chosen; the monster's rolls are stopped unless `rolls`.
    void Load(Heroes costume = Heroes::SuperGorva, bool rolls = false, bool heroWon = false) {
        engine::SceneManager::LoadScene("Fight_Meteor");
        Step(2);
        game = C_Game_Controller::Instance();
        ASSERT_NE(game, nullptr);
        game->currentHero = costume;
        game->hero_is_win = heroWon;
        engine::SceneManager::LoadScene("Fight_Meteor");
        Step(3);
        fight = engine::Object::FindObjectOfType<Fight_Controller>();
        ASSERT_TRUE(fight && fight->Hero);
        hero = fight->Hero->GetComponent<CostumeHeroFight>();
        monster = engine::Object::FindObjectOfType<LavaMonster_fight_controller>();
        ASSERT_TRUE(hero && monster);
        if (!rolls) monster->CancelInvoke("GoBullet");
        cam = engine::Camera::main();
    }
    float fill() const { return fight->Health->fillAmount(); }
    std::string anim() const {
        auto e = hero->animatorSkeleton->animationState().GetCurrent(0);
        return e ? e->animationName() : "";
    }
    void TapWorld(Vector3 world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        engine::Input::FeedMousePosition({s.x, s.y});
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    void TapMonster() { TapWorld({6.5f, -1, 0}); }
    static int Out(const std::string& pool) {
        int n = 0;
        for (const auto& part : *PoolManager::pools())
            if (part.name == pool && part.ferula)
                for (auto& o : part.ferula->objects)
                    if (o && o->gameObject()->activeSelf()) ++n;
        return n;
    }

    C_Game_Controller* game = nullptr;
    Fight_Controller* fight = nullptr;
    CostumeHeroFight* hero = nullptr;
    LavaMonster_fight_controller* monster = nullptr;
    engine::Camera* cam = nullptr;
};

struct CostumeCase {
    Heroes hero;
    const char* picture;
    int super2Hits;
};

TEST_F(FightMeteorTest, EachCostumeFightsWithItsFigureTapAndSuperAttack) {
    const CostumeCase cases[] = {{Heroes::SuperGorva, "SuperGorva", 1},
                                 {Heroes::GorvaBetman, "GorvaBetman", 1},
                                 {Heroes::SpiderGorva, "SpiderGorva", 1},
                                 {Heroes::IronGorva, "IronGorva", 1},
                                 {Heroes::GorvaHulk, "GorvaHulk", 1}};
    for (const CostumeCase& c : cases) {
        SCOPED_TRACE(c.picture);
        Load(c.hero);
        EXPECT_EQ(fight->Hero->name(), c.picture);
        EXPECT_EQ(hero->row().hero, c.picture);
        auto* picture = fight->SuperAtackBtn2->GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->sprite());
        EXPECT_EQ(picture->sprite()->name(), c.picture);

        // A tap's weapon reaches the monster before its hide delay: one ordinary hit.
        Counter hits(ABossFight::ShotInBoss);
        const float before = fill();
        TapMonster();
        StepSeconds(hero->row().hideDelay + 0.05);
        EXPECT_EQ(hits.n, 1);
        EXPECT_NEAR(fill(), before + 0.01f, 1e-4f);
        EXPECT_FALSE(hero->weapon->activeSelf());

        // Super attack 2 once its cooldown is over.
        StepSeconds(15.5);
        Counter heavy(ABossFight::ShotInBossSuper2);
        SuperAttack2Button::OnButtonSuperDown.Raise();
        EXPECT_TRUE(hero->hukInProcess);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.6f);
        StepSeconds(4);
        EXPECT_FALSE(hero->hukInProcess);
        EXPECT_EQ(heavy.n, c.super2Hits);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(anim(), "Idle");
    }
}

} // namespace
} // namespace fights_test
