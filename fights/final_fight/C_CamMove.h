#pragma once
// Moves and shakes the main camera on the final fight's events: to the fight view (x -1.3 on screens of about
// 4:3, else 0), back to the big monster at the end, and a 1 s shake at each stomp.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class C_CamMove : public engine::Behaviour {
public:
    /// The fight view's x for a camera aspect.
    static float FightViewX(float aspect);

    void CamMoveAllFight();
    void CamMoveAllFightBack(engine::Vector3 pos);
    void CamShake();
    void CamMovePlaygroundRoad(engine::Vector3 pos);
    void CamMoveToRight();
    void CamMoveBack();

public:
    void OnEnable() override;
    void OnDisable() override;
};
