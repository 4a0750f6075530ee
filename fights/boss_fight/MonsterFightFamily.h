#pragma once
// What the monsters of the one-monster fights share over the monster base: the start (analytics, the roar
// repeated every 15 s, the repeating attack roll), the roll (a stream, a throw pushed by the forces of its
// flight kind, or nothing), the two pooled streams (one that comes out one second after its roll and ends
// five seconds after it, one that comes out at once for five seconds), the stop step of the ending and the
// analytics of the panel buttons. Each monster names its row of values (MonsterFightRows.cpp); the small
// cloud, the vine and the web are the cloud, flower and spider monsters' own. A missing template, point or
// pool gives one log line and skips that throw or stream; the rolls go on.
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "fights/boss_fight/ABossFight.h"
#include "game/flow/GameEnums.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// One flight kind: an upward force, then a sideways one, both added in the same frame.
struct MonsterThrow {
    float up = 0;
    engine::Vector2 side;
};

/// What a stream roll brings.
enum class MonsterStream { Delayed, Immediate, SmallCloud, Vine, Web };
/// Which shot template a throw takes.
enum class MonsterTemplates { Either, First, Second };
/// Which flight kinds the engine log names.
enum class MonsterKindLog { Every, AboveZero, Never };

/// One monster's values.
struct MonsterFamilyRow {
    Bosses boss = Bosses::LavaMonster;
    std::string_view roar = {};
    std::string_view throwSound = {}, throwAnimation = {};
    std::array<MonsterThrow, 3> throws = {};
    std::string_view streamPool = {}, streamSound = {}, streamAnimation = {}, streamEndAnimation = {};
    std::string_view hit = "hit", heavyHit = "huk_superhit", talk = "talk", idle = "idel", walk = "walk";
    /// The looping animation the monster goes back to after the throw animation; empty: none.
    std::string_view throwReturn = {};
    MonsterTemplates templates = MonsterTemplates::Either;
    MonsterKindLog kindLog = MonsterKindLog::Every;
    /// The throw sound (and, with `animationOnBody`, the throw animation) only once the shot has a body.
    bool soundOnBody = false, animationOnBody = false;
    /// Seconds (unscaled) between the throw animation and the throw itself.
    float throwDelay = 0;
    MonsterStream stream = MonsterStream::Delayed;
    float firstRoll = 1, rollPeriod = 2;
    /// The immediate stream raises its start before its sound and object (the water monster).
    bool raiseFirst = false;
    /// The delayed stream's end returns its object before it raises the stop (the tornado monster).
    bool returnFirst = false;
    /// Writes "Event sended WINNER" / "Event sended LOOSER" on the endings.
    bool logsEndings = false;
};

/// The row of a monster.
const MonsterFamilyRow& MonsterRow(Bosses boss);

class MonsterFightFamily : public ABossFight {
public:
    /// The stream object taken last (kept after it went back to its pool).
    engine::Ref<engine::GameObject> water;
    /// The last throw.
    engine::Ref<engine::GameObject> bullet;
    /// Where the stream comes out.
    engine::Ref<engine::Transform> startPosStream;

    virtual const MonsterFamilyRow& row() const = 0;

    void GoBullet() override;
    void StopAllInvoke() override;
    void HitAnim() override;
    void HitSuperAnim() override;
    void TalkAnim() override;
    void IdleAnim() override;
    void WalkAnim() override;

    /// The roar, every 15 s of game time.
    engine::Routine MonsterScream();
    /// The delayed stream: out from 1 s to 5 s after the roll.
    engine::Routine GoStream();
    /// The immediate stream: out for 5 s from the roll.
    engine::Routine GoWater();
    /// Ends the stream and returns every stream object still out.
    virtual void DelayedStopStream();

    void FinishSceneWin();
    void FinishSceneFail();
    void ExitLevel();

public:
    void Start() override;

protected:
    /// The start after the analytics line: the roar and the attack timer.
    virtual void StartAttacks(bool heroWon);
    /// The stream branch of a roll; false when the roll throws instead.
    virtual bool StreamRoll();
    /// Where throws start.
    virtual engine::Transform* throwPoint() const { return start_pos.get(); }
    /// Where the immediate stream comes out.
    virtual engine::Transform* streamPoint() const { return startPosStream.get(); }
    /// Keeps the stream object now out.
    virtual void keepStream(engine::GameObject* obj) { water = obj; }
    /// A throw of flight kind `k` (0 to 2).
    void Throw(int k);
    /// The throw itself: the template taken and pushed.
    void Launch(int k);
    /// The stream's start; the stream object taken, or null when it cannot come out.
    engine::GameObject* StreamStart();
    /// The stream's end, returning `own` (the object its routine took), or every object out when null.
    void StopStream(engine::GameObject* own, bool all);
    /// Plays a looping or single animation on track 0.
    void Play(std::string_view name, bool loop);
    /// One log line per missing thing.
    void Missing(const std::string& what);
    /// Whether the scene has a pool of that name (logged once when not).
    bool HasPool(std::string_view name, std::string_view what);

private:
    void logFinish(const char* message);
    std::vector<engine::Ref<engine::GameObject>> m_streams;
    std::set<std::string> m_reported;
};

/// Gives a pooled object back (deactivates one without a pool mark).
void ReturnPooled(engine::GameObject* obj);
