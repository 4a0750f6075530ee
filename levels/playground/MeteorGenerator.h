#pragma once
// The generators of the lava, stone and robot levels (MetorController, StonesController, DetailsController),
// one table row each. Armed 2 s after creation: the roar and a tick every 3 s; a tick places only while the
// hero runs, a 3D obstacle on draw 0 or a meteor on any other (3 the big one), never drawing the last placing
// value again. Every meteor's crash restarts the next explosion of the ring and, when it asks, leaves a
// crater. After the end of the run the hero's stops and goes are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class MeteorGenerator : public engine::Behaviour {
public:
    enum class Level { Meteor, Stone, Robot };
    struct Row {
        const char* levelName;
        bool bigFromTemplate2; ///< the big meteor is a copy of MeteorTemplate2 at scale 1 with the x offset
        float depth;           ///< local z of a 3D obstacle
    };
    static const Row& Table(Level l);

    std::vector<engine::Ref<engine::GameObject>> ExplosionPool;
    engine::Ref<engine::GameObject> CraterTemplate;
    engine::Ref<engine::GameObject> MeteorTemplate;
    engine::Ref<engine::GameObject> MeteorTemplate2;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> GroundPos;
    engine::Ref<engine::Transform> MeteorSpawnPosition;
    engine::Ref<engine::Transform> box_3D_pos;
    int ExplodeIndex = 0;
    int lastRandomValue = 0;
    int randomValue = 0;
    bool isMooved = true;
    std::vector<std::string> obstacles_3D;
    engine::Ref<engine::GameObject> current3DBox;

    const Row& row() const { return Table(m_level); }
    void GenerateLet();
    void GenerateBox3D();
    void SpawnMeteor();
    void MeteorCrash(engine::Transform* tr, float scale, bool crater);
    void Go();
    void Stop();
    void Finish();
    void ExitLevel();
    engine::Routine MonsterScream();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit MeteorGenerator(Level l);

private:
    Level m_level;
    bool m_finished = false;
};

class MetorController : public MeteorGenerator {
public:
    MetorController() : MeteorGenerator(Level::Meteor) {}
};
class StonesController : public MeteorGenerator {
public:
    StonesController() : MeteorGenerator(Level::Stone) {}
};
class DetailsController : public MeteorGenerator {
public:
    DetailsController() : MeteorGenerator(Level::Robot) {}
};
