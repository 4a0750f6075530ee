#pragma once
// The final fight's big monster: walks in and laughs, jumps between its three spots on the controller's
// command, and its animation events release the small monsters and shake the camera. At the end it laughs
// (the monsters won) or dies and walks off (the heroes won).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"

#include <string>
#include <vector>

class C_MainBoss : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    /// One small monster is to come out.
    inline static engine::Event<> CreateM;
    inline static engine::Event<> CamShake;

    engine::Ref<engine::GameObject> pointDestination;
    engine::Ref<engine::Transform> transf;
    std::vector<float> Ypos;
    std::vector<float> Xpos;
    engine::Ref<engine::Animator> anim;
    bool go = true;

    /// Jumps to spot `index` (0 to 2).
    void MoveTo(int index);
    /// Sets the animator's trigger `animation`.
    void SetAnim(const std::string& animation);

    // Animation events.
    void CreateMonster();
    void CameraShake();
    void Step();
    void StopLaught();

    void BossWin();
    void HeroWin();

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        CreateM.Clear();
        CamShake.Clear();
    });
};
