#pragma once
// The tornado level's generator. From creation the wind ("tornado 2") loops; 3 s in, the roar starts and
// ticks run 1.5 s later and then every 5 s, restarted 1.5 s after every hero Go. A tick never draws the
// previous tick's value: 0 a 3D obstacle, 1 a small tornado (the big tornado's collider off for 2 s), 2 a box
// from the sky pushed left, 3 nothing. BossTime logs "Finish level", stops the roar and the ticks and stops
// hearing Go.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

#include <string>
#include <vector>

class Playground_tornado_controller : public engine::Behaviour {
public:
    /// Ground box points (no draw uses them).
    std::vector<engine::Ref<engine::Transform>> box_poses;
    engine::Ref<engine::Transform> tornadoSmallPos;
    engine::Ref<engine::Transform> boxes_from_the_sky_pos;
    engine::Ref<engine::Transform> box_3D_pos;
    /// Parent of the placed obstacles (world position kept).
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Collider2D> bigTornadoColl;
    std::vector<std::string> obstacles_3D{"box3D", "barrel3D", "trash3D", "wood_barrel3D", "gray_box3D"};
    engine::Ref<engine::GameObject> currentBox, current3DBox, currentTornado;
    int lastRand = 0;
    int rand = 0;

    static constexpr const char* kLevelName = "Playground_Tornado";
    static constexpr float kArm = 3, kFirst = 1.5f, kTick = 5, kCollOff = 2, kSkyPush = 900, kDepth3D = -4;

    void StartGenerateLet();
    void GenerateLet();
    void GenerateBox3D();
    void GenerateSmallTornado();
    void GenerateBoxesFromTheSky();
    void EnabledBigTornado();
    engine::Routine MonsterScream();
    void BreakAllInvoke();
    void ExitLevel();
    void OnStop();
    void OnGo();
    bool finished() const { return m_finished; }

public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* take(const char* pool, engine::Transform* at);
    bool m_finished = false;
};
