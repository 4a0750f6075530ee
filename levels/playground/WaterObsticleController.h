#pragma once
// The water level's generator: the rain loop from creation, then from 3 s the roar and, every 3 s of running
// time, a coin between a 3D obstacle (one draw in three) and a hatch or hydrant by count (hatch, hatch,
// hydrant). After the end of the run the hero's stops and goes are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class WaterObsticleController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> KranTemplate;
    engine::Ref<engine::GameObject> lukTemplate;
    engine::Ref<engine::Transform> box_3D_pos;
    float KranInterval = 3;
    float CurrentDistance = 0;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::Transform> SpawnLukPosition;
    engine::Ref<engine::Transform> SpawnKranPosition;
    engine::Ref<engine::Transform> parent;
    bool isMooved = false;
    int index = 0;
    std::vector<std::string> obstacles_3D;
    engine::Ref<engine::GameObject> current3DBox;
    bool obstacle3DLast = false;
    engine::Ref<engine::GameObject> chosenTemplate;
    engine::Ref<engine::Transform> pos;

    WaterObsticleController();
    void GenerateLet();
    void GenerateBox3D();
    void SetObsticle();
    void OnStop();
    void Go();
    void BreakAllInvoke();
    void ExitLevel();
    engine::Routine MonsterScream();

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void threeSecondCall();
    bool m_finished = false;
    bool m_goHeard = false;
};
