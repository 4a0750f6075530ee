#pragma once
// What the monsters of the one-monster fights share over the monster base: the start (analytics, the roar
// repeated every 15 s, the repeating attack roll), the roll (a stream, a throw pushed by the forces of its
// flight kind, or nothing), the stream that comes out one second after its roll and ends five seconds after
// it, the stop step of the ending and the analytics of the panel buttons. Each monster names its row of
// values; a missing template, point or pool gives one log line and skips that throw or stream.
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

/// One monster's values.
struct MonsterFamilyRow {
    Bosses boss = Bosses::LavaMonster;
    std::string_view roar;
    std::string_view throwSound, throwAnimation;
    std::array<MonsterThrow, 3> throws;
    std::string_view streamPool, streamSound, streamAnimation, streamEndAnimation;
    std::string_view hit = "hit", heavyHit = "huk_superhit", talk = "talk", idle = "idel", walk = "walk";
};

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
    /// Ends the stream and returns every stream object still out.
    void DelayedStopStream();

    void FinishSceneWin();
    void FinishSceneFail();
    void ExitLevel();

public:
    void Start() override;

protected:
    /// A throw of flight kind `k` (0 to 2).
    void Throw(int k);
    /// The stream's start; the stream object taken, or null when it cannot come out.
    engine::GameObject* StreamStart();
    /// The stream's end, returning `own` (the object its routine took).
    void StopStream(engine::GameObject* own);
    /// One log line per missing thing.
    void Missing(const std::string& what);

private:
    void logFinish(const char* message);
    std::vector<engine::Ref<engine::GameObject>> m_streams;
    std::set<std::string> m_reported;
};
