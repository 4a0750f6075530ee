#pragma once
// The spider level's generator on a clock of its own: the first small spider at once, then every 3 s of
// running time a coin between a spider and a 3D obstacle (a spider again right after a big one). A big spider
// needs 5 s since the last big one and no 3D obstacle since the last spider. Every spider's crash restarts
// the next explosion of the ring. After the end of the run the hero's stops and goes are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class SpiderController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SpiderTemplate;
    engine::Ref<engine::GameObject> WebTemplate;
    engine::Ref<engine::Transform> box_3D_pos;
    std::vector<engine::Ref<engine::GameObject>> ExplosionPool;
    float SmallInterval = 3;
    float BigInterval = 5;
    float CurrentDistance = 0;
    float CurrentBigDistance = 0;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> SpawnPosition;
    bool isMooved = true;
    int ExplodeIndex = 0;
    bool bigSpiderLast = false;
    bool obstacle3DLast = false;
    std::vector<std::string> obstacles_3D;
    engine::Ref<engine::GameObject> current3DBox;

    SpiderController();
    void GenerateLet();
    void GenerateBox3D();
    void SetObsticle();
    void SpiderCrash(engine::Transform* tra, float scale);
    void OnStop();
    void Go();
    void Finish();
    void ExitLevel();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool m_finished = false;
};
