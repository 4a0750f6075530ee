// The fourteen family monsters, a row each on the fixed clock with seeded rolls: the roar and the attack
// timer, the throw (template, forces of each flight kind, animation), the stream (object, sound,
// animations, its end), the hit and walk animations and the two stream stops of the ending; then the start
// with the hero already won.
#include "MonsterFamilyFixture.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace fights_test {
namespace {

/// A flight kind's total force (x, y).
using Force = std::array<float, 2>;

// What one monster is expected to do, read by all the parameterised tests. `pool`, `loop`,
// `streamAnim` and `endAnim` are read only for the "delayed" and "immediate" kinds; the other rows
// may leave them empty.
struct Row {
    Bosses boss;
    // Seconds from the start to the first roll, then from one roll to the next.
    double firstRoll, period;
    const char* roar;
    int templ; ///< 0: either template, 1 or 2: that one
    // Indexed by the flight kind that the throw draws, 0 to 2, so the order within a row matters.
    std::array<Force, 3> forces;
    // Seconds between the roll and the moment the shot exists; 0 for a throw in the same call.
    double throwDelay;
    const char* throwAnim; ///< what plays once the throw is out ("" for none)
    // A "delayed" stream appears 1 s after its roll and an "immediate" one by the next frame; both
    // are over about 5 s after the roll.
    const char* stream;    ///< "delayed", "immediate", "cloud", "vine" or "web"
    const char* pool;
    const char* loop;
    const char* streamAnim;
    const char* endAnim;
    std::array<const char*, 5> anims; ///< hit, heavy hit, talk, idle, walk
};

// In the order in which the naming test plays them: hit, heavy hit, talk, idle, walk.
constexpr std::array<const char*, 5> kBase = {"hit", "huk_superhit", "talk", "idel", "walk"};
// With mass 1 and a 0.02 s step the first pair means a speed of (-24, 18).
constexpr std::array<Force, 3> kLava = {{{-1200, 900}, {-1600, 0}, {-1200, 380}}};
constexpr std::array<Force, 3> kSpit = {{{-900, 100}, {-900, 700}, {-700, 490}}};
constexpr std::array<Force, 3> kSlime = {{{-1000, 1000}, {-1500, 700}, {-1500, 550}}};

// One row per monster, as the row's boss also names the test and a name may occur only once in a
// suite. The rows with a `throwDelay` of 1 give their idle clip as `throwAnim`: that is what plays
// again when the shot finally leaves.
const Row kRows[] = {
    {Bosses::LavaMonster, 1, 2, "big monster3", 0, kLava, 0, "reaction", "delayed", "FireStream",
     "FireShoot-remade", "attack", "idel2", kBase},
    {Bosses::WaterMonster,
     2,
     2,
     "big monster7",
     2,
     {{{-700, 500}, {-900, 230}, {-900, 410}}},
     0,
     "reaction",
     "immediate",
     "WaterStream",
     "wt_water_loop",
     "attack",
     "idel2",
     kBase},
    {Bosses::SpiderMonster,
     1,
     2,
     "big monster5",
     0,
     kSlime,
     0,
     "",
     "web",
     "",
     "",
     "",
     "",
     {"hit", "hit", "talk", "idel", "walk"}},
    {Bosses::TornadoMonster,
     1,
     2,
     "big monster6",
     0,
     {{{-1000, 900}, {-1100, 500}, {-1100, 490}}},
     0,
     "reaction",
     "delayed",
     "StandStormCollision",
     "tornado 5",
     "attack",
     "idel2",
     kBase},
    {Bosses::CloudMonster,
     1,
     3,
     "big monster1",
     0,
     {{{-400, 900}, {-700, 540}, {-700, 490}}},
     0,
     "reaction",
     "cloud",
     "Lighting",
     "",
     "",
     "",
     kBase},
    {Bosses::SlimeMonster, 1, 2, "big monster4", 1, kSlime, 0, "reaction", "immediate", "SlimeStream",
     "wt_water_loop", "attack", "idel2", kBase},
    {Bosses::FlowerMonster, 1, 2, "big monster2", 1, kSpit, 0, "reaction", "vine", "", "", "", "", kBase},
    {Bosses::CleshMonster,
     1,
     2,
     "big monster2",
     1,
     kSpit,
     1,
     "Idle_2",
     "immediate",
     "OsaStream",
     "wt_water_loop",
     "attack",
     "Idle_2",
     {"hit", "hit_superhuk", "Idle_1", "Idle_2", "Klesh_Run_Forw"}},
    {Bosses::OsaMonster,
     1,
     2,
     "big monster2",
     1,
     kSpit,
     0,
     "M_muha plyuet5",
     "immediate",
     "OsaStream",
     "wt_water_loop",
     "attack",
     "idel",
     {"hit", "hit_superhuk", "attack", "idel", "muha beg k"}},
    {Bosses::StoneMonster,
     1,
     2,
     "big monster3",
     0,
     kLava,
     0,
     "ataka2",
     "delayed",
     "FireStream",
     "FireShoot-remade",
     "ataka3",
     "idle",
     {"hit_1", "hit_2", "idle_talk", "idle", "poxodka"}},
    {Bosses::BrownMonster,
     1,
     2,
     "big monster2",
     1,
     kSpit,
     0,
     "Ataka_1",
     "immediate",
     "OsaStream",
     "wt_water_loop",
     "Ataka_2.2",
     "Idle",
     {"hit_1", "hit", "Idle_talk", "Idle", "Poxodka"}},
    {Bosses::SlugMonster,
     1,
     2,
     "big monster2",
     1,
     kSpit,
     1,
     "idle",
     "immediate",
     "SlugStream",
     "wt_water_loop",
     "ataka2",
     "idle",
     {"hit", "hit_2", "idle_talk", "idle", "poxodka"}},
    {Bosses::RobotMonster,
     1,
     2,
     "big monster3",
     0,
     {{{-1500, 1000}, {-1200, 1000}, {-1300, 870}}},
     0,
     "ataka2",
     "delayed",
     "SmokeStream",
     "FireShoot-remade",
     "ataka",
     "idle",
     {"hit", "hit_2", "idle_talk", "idle", "poxodka"}},
    {Bosses::OrangeMonster,
     1,
     2,
     "big monster2",
     1,
     kSpit,
     1,
     "idle",
     "immediate",
     "OrangeStream",
     "wt_water_loop",
     "ataka1",
     "idle",
     {"hit", "hit2", "idle_talk", "idle", "welk"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Row`.
// Without it a failure would print the row as raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << engine::EnumName(r.boss);
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; `TestWithParam` would bring in a second base.
class MonsterRowTest : public MonsterFamilyFixture, public ::testing::WithParamInterface<Row> {};
/// The monsters whose stream is a pooled object.
class MonsterStreamTest : public MonsterRowTest {};

// Leaves out the cloud, the vine and the web, which have tests of their own. `stream` is a C
// string and is wrapped in std::string so that the text is compared and not the address.
std::vector<Row> PooledStreams() {
    std::vector<Row> out;
    for (const Row& r : kRows)
        if (std::string(r.stream) == "delayed" || std::string(r.stream) == "immediate") out.push_back(r);
    return out;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return std::string(engine::EnumName(info.param.boss));
}

TEST_P(MonsterRowTest, RoarsAndRollsOnItsTimer) {
    const Row& r = GetParam();
    Make(r.boss, false, true);
    EXPECT_TRUE(Sounding(r.roar));
    // The timer runs, but with both bounds at 0 a roll starts no attack. It still writes `res`,
    // and as rolls begin at 0 the -1 can only mean that none has happened.
    m->indexStream = 0;
    m->indexBullet = 0; // every roll rolls nothing
    m->res = -1;
    // For a first roll at 1 s and a period of 2 s the checks fall at 0.95, 1.05, 2.95 and 3.05 s,
    // just before and just after each roll.
    StepSeconds(r.firstRoll - 0.05);
    EXPECT_EQ(m->res, -1);
    StepSeconds(0.1);
    EXPECT_NE(m->res, -1);
    m->res = -1;
    StepSeconds(r.period - 0.1);
    EXPECT_EQ(m->res, -1);
    StepSeconds(0.1);
    EXPECT_NE(m->res, -1);
}

TEST_P(MonsterRowTest, ThrowsItsTemplateWithTheForcesOfEachFlightKind) {
    const Row& r = GetParam();
    Make(r.boss);
    m->indexStream = 0;
    m->indexBullet = 100;
    std::array<bool, 3> seen{};
    // Tries seeds until each flight kind has been thrown once; a seed that gives a kind already
    // seen is passed over.
    for (std::uint64_t seed = 1; seed < 100 && !(seen[0] && seen[1] && seen[2]); ++seed) {
        engine::Random::InitState(seed);
        // Repeats the draws of `GoBullet` in their order: the roll, the flight kind, then the
        // template. The generator is seeded again below, so the monster draws the same values. If
        // the monster's order of draws changes, these three have to change with it.
        engine::Random::Range(0, 100);
        const int k = engine::Random::Range(0, 3);
        const int either = engine::Random::Range(0, 2);
        if (seen[static_cast<std::size_t>(k)]) continue;
        seen[static_cast<std::size_t>(k)] = true;
        SCOPED_TRACE("kind " + std::to_string(k));
        // Cleared so that the shot of the previous kind cannot pass for the new one.
        m->bullet = {};
        engine::Random::InitState(seed);
        m->GoBullet();
        // A delay of 1 s is checked at 0.9 s, when there must be no shot, and at 1.05 s, when
        // there must be one.
        if (r.throwDelay > 0) {
            StepSeconds(r.throwDelay - 0.1);
            EXPECT_FALSE(m->bullet) << "thrown before its delay";
        }
        StepSeconds(r.throwDelay > 0 ? 0.15 : 0.05);
        ASSERT_TRUE(m->bullet);
        // A fixed template wins over the draw. Otherwise the drawn 0 or 1 stands for "Shot1" or
        // "Shot2".
        const int templ = r.templ ? r.templ : either + 1;
        EXPECT_EQ(m->bullet->name(), "Shot" + std::to_string(templ));
        const engine::Vector2 v = m->bullet->GetComponent<engine::Rigidbody2D>()->velocity();
        const Force& f = r.forces[static_cast<std::size_t>(k)];
        // The force acts on mass 1 for one 0.02 s step: -900 gives -18. With no gravity, the y
        // speed does not drift before it is read.
        EXPECT_NEAR(v.x, f[0] * 0.02f, 0.05f);
        EXPECT_NEAR(v.y, f[1] * 0.02f, 0.05f);
        if (*r.throwAnim) {
            EXPECT_EQ(current(), r.throwAnim);
        }
        // Given back because each template has only two objects and three kinds are thrown.
        ReturnPooled(m->bullet.get());
        StepSeconds(0.6); // a throw animation's way back
    }
}

TEST_P(MonsterStreamTest, ItsStreamComesOutWithItsObjectSoundAndAnimationsAndEnds) {
    const Row& r = GetParam();
    const std::string kind = r.stream;
    Make(r.boss);
    Counter go(ABossFight::StreamGo), stop(ABossFight::StreamStop);
    // Rolls run from 0 to 99, so a bound of 100 makes every one a stream.
    m->indexStream = 100;
    m->GoBullet();
    if (kind == "delayed") {
        // Looks at 0.95 s and at 1.05 s, on both sides of the delay.
        StepSeconds(0.95);
        EXPECT_EQ(Out(r.pool), 0);
        StepSeconds(0.1);
    } else {
        Step();
    }
    EXPECT_EQ(go.n, 1);
    EXPECT_EQ(Out(r.pool), 1);
    EXPECT_TRUE(Fight_Controller::isStreamActive);
    EXPECT_FALSE(m->canCreateBullet);
    EXPECT_TRUE(Sounding(r.loop));
    EXPECT_EQ(current(), r.streamAnim);
    // Both kinds are looked at a little over 5 s after the roll: 1.05 + 4.05 s, or one frame +
    // 5.05 s.
    StepSeconds(kind == "delayed" ? 4.05 : 5.05);
    EXPECT_EQ(stop.n, 1);
    EXPECT_EQ(Out(r.pool), 0);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_TRUE(m->canCreateBullet);
    EXPECT_EQ(current(), r.endAnim);
    // Asks the audio directly, because `Sounding` would answer true for a clip without a file.
    EXPECT_FALSE(KWB::Audio::AudioControllerBase::IsSoundPlaying(r.loop));
}

TEST_P(MonsterRowTest, NamesItsAnimationsLogsItsEndingsAndStopsItsStreamTwiceAtTheEnd) {
    const Row& r = GetParam();
    Make(r.boss);
    m->HitAnim();
    EXPECT_EQ(current(), r.anims[0]);
    m->HitSuperAnim();
    EXPECT_EQ(current(), r.anims[1]);
    m->TalkAnim();
    EXPECT_EQ(current(), r.anims[2]);
    m->IdleAnim();
    EXPECT_EQ(current(), r.anims[3]);
    m->WalkAnim();
    EXPECT_EQ(current(), r.anims[4]);

    m->FinishSceneWin();
    m->FinishSceneFail();
    // These six write a line at each ending; the others must stay silent, hence the check for
    // exactly 0.
    const bool says = r.boss == Bosses::FlowerMonster || r.boss == Bosses::CleshMonster ||
                      r.boss == Bosses::CloudMonster || r.boss == Bosses::BrownMonster ||
                      r.boss == Bosses::OrangeMonster || r.boss == Bosses::OsaMonster;
    EXPECT_EQ(countLogged("Event sended WINNER"), says ? 1 : 0);
    EXPECT_EQ(countLogged("Event sended LOOSER"), says ? 1 : 0);

    Counter stop(ABossFight::StreamStop);
    fight->HeroWinBlock();
    const std::string kind = r.stream;
    // No stream has been rolled here, so the two stops are sent whether or not one is out. The
    // vine and web monsters send none.
    EXPECT_EQ(stop.n, kind == "vine" || kind == "web" ? 0 : 2);
    EXPECT_FALSE(m->IsInvoking("GoBullet"));
}

TEST_P(MonsterRowTest, WithTheHeroAlreadyWonOnlyTheTornadoAndWaterMonstersAttack) {
    const Row& r = GetParam();
    // Rolls are left on, as otherwise `Make` would cancel the timer and hide who sets it.
    Make(r.boss, true, true);
    const bool attacks = r.boss == Bosses::TornadoMonster || r.boss == Bosses::WaterMonster;
    EXPECT_EQ(m->IsInvoking("GoBullet"), attacks);
    if (r.boss == Bosses::SpiderMonster) {
        auto* spider = static_cast<SpiderMonster_fight_controller*>(m);
        // The fixture made this web active for a fight already won, so the monster must have
        // hidden it.
        EXPECT_FALSE(spider->web->activeSelf());
        EXPECT_FALSE(spider->web->GetComponent<engine::Animator>()->enabled());
    }
}

// The first suite runs its four tests for all 14 rows, the second its one test for the 11 pooled
// streams. Tests of a base fixture are not repeated for a derived one, so nothing runs twice.
INSTANTIATE_TEST_SUITE_P(Family, MonsterRowTest, ::testing::ValuesIn(kRows), RowName);
INSTANTIATE_TEST_SUITE_P(Family, MonsterStreamTest, ::testing::ValuesIn(PooledStreams()), RowName);

} // namespace
} // namespace fights_test
