#pragma once
// The shared core of the family generators of the city levels. One table row per level gives its analytics
// name, lifecycle kind, roar clip, draw table and the depth of its 3D street obstacles; a leaf names its row
// and places its own missiles (Place).
//
// Lifecycle kinds (the 3-second call is a game-time delayed call of the game tween group set up at creation):
// - Pausing: ticks from creation (first after 3 s, then every 5 s); a hero Stop cancels them, a hero Go
//   (heard from the 3-second call on) restarts them with a fresh 3 s first delay.
// - Steady: ticks from the 3-second call (at once, then every 5 s); the hero's stops and goes change nothing.
// - Restarting: ticks from the 3-second call; a hero Stop cancels them, every hero Go heard schedules a
//   restart 2.5 s later (the second of two restarts at once cancels the first's ticks, so the rhythm restarts
//   once).
// - LampPosts: from the 3-second call "GenerateLampPosts" at once and every 10 s, ticks at once and every
//   5 s; the hero is not heard.
// Every kind starts the roar routine "MonsterScream" in the 3-second call. BossTime logs "Finish level",
// stops the roar and every timed call; from then on the hero's stops and goes are ignored and no restart
// runs (the hero still raises Go as it settles after the end).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class CityGenerator : public engine::Behaviour {
public:
    enum class Family { Brown, Clesh, Cloud, Flower, Orange, Osa, Slime, Slug };
    enum class Lifecycle { Pausing, Steady, Restarting, LampPosts };
    /// What one draw value of a tick places.
    enum class Outcome {
        Nothing,
        Box3D,
        ThrownSpike,
        SkyDrop,
        Pole,
        SpikeBall,
        StrikeBall,
        Strike,
        Egg,
        LittleOsa,
        SlimeBall
    };

    struct Row {
        const char* levelName;
        Lifecycle kind;
        const char* roar;
        std::vector<Outcome> draw; ///< by draw value, 0 to size - 1
        float depth;               ///< local z of a placed 3D obstacle
    };
    /// The family's table.
    static const Row& Table(Family f);

    /// Where 3D street obstacles appear.
    engine::Ref<engine::Transform> box_3D_pos;
    /// Parent of the placed obstacles (world position kept).
    engine::Ref<engine::Transform> parent;
    std::vector<std::string> obstacles_3D{"box3D", "barrel3D", "trash3D", "wood_barrel3D", "gray_box3D"};
    engine::Ref<engine::GameObject> current3DBox;
    /// Generation runs (the pausing kind's stop and go test it).
    bool mooved = true;

    const Row& row() const { return Table(m_family); }
    Family family() const { return m_family; }
    /// BossTime has been heard.
    bool finished() const { return m_finished; }

    /// One tick: a draw over the row's table and its place operation.
    void GenerateLet();
    /// Cancels the timed calls and starts the kind's ticks.
    void StartGenerateLet();
    /// The roar: 2 or 3 s, then the clip every timeforlevel / 3 whole seconds (at least 1).
    engine::Routine MonsterScream();
    /// "Left level" under the level name (bound to the level's home control).
    void ExitLevel();
    /// The BossTime handler.
    void BreakAllInvoke();
    /// The hero's Stop and Go handlers.
    void MonsterStop();
    void MonsterGo();
    /// A 3D street obstacle from a pool drawn over obstacles_3D, at box_3D_pos, under parent.
    void GenerateBox3D();

    /// The roar interval for a level time (seconds).
    static float RoarInterval(int timeforlevel);

public:
    void Awake() override;
    /// "Start level" is sent here, on the generator's first frame: the analytics services of a level that is
    /// the first scene subscribe after the scene has woken.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit CityGenerator(Family f) : m_family(f) {}

    /// Places one missile of the leaf (every outcome but Nothing and Box3D).
    virtual void Place(Outcome) {}
    /// Extra subscriptions of a leaf (slime's lamp posts).
    virtual void SubscribeLeaf() {}
    virtual void UnsubscribeLeaf() {}

    /// An object of the pool `name` at the world position of `at` (null, logged, when either is missing).
    engine::GameObject* Take(const char* name, engine::Transform* at);
    /// Plays an effect once on the FX group at volume 1.
    static void PlayFx(const char* name);
    /// Makes `obj` a child of parent keeping its world position, then sets its local z.
    void Attach(engine::GameObject* obj, float z, bool setZ = true);
    /// An object of the pool `name` at `at`, kept in `store`; its component C (null when either is missing).
    template <class C>
    C* Launch(const char* name, engine::Transform* at, engine::Ref<engine::GameObject>& store) {
        engine::GameObject* obj = Take(name, at);
        store = obj;
        return obj ? obj->GetComponent<C>() : nullptr;
    }

private:
    void threeSecondCall();
    void restartLater();
    void subscribeGo();

    Family m_family;
    bool m_finished = false;
    bool m_goHeard = false;
};
