#pragma once
// The sky level of the three flying costumes. After the swipe training (first run only), 1 s and a voice
// line, an obstacle of the sky table comes every second in a lane unlike the last; a time gauge fills in
// 60 s while the fuel drains in stages (12 s to 0.6, 6 s to 0.2, 6 s to 0 with the alarm and a pick-up).
// The level ends once, on the full time gauge or on empty fuel: the vehicles hear TimeEnd or FuelEnd,
// "Finish level" is sent and, 2 s later or after the voice "gv - 47", the continue button leads to the
// road cut-scene. It must start before the level controller of its scene (it sets isSkyLevel).
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/flow/GameEnums.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AHeroRoadController;

class SkyController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBackMoveToroad = engine::Delegate<void(int index)>;
    inline static engine::Event<> TimeEnd, FuelEnd;
    inline static engine::Event<int> MoveToRoad;

    std::vector<std::shared_ptr<engine::Sprite>> fuelColours;
    engine::Ref<engine::GameObject> Light;
    std::vector<engine::Ref<engine::SpriteRenderer>> lightSprites;
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    engine::Ref<engine::Image> Timer;
    engine::Ref<engine::Image> Fuel;
    std::vector<engine::Vector3> box_poses;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Image> panelBurn;
    /// The flying vehicles, named as their Heroes values.
    std::vector<engine::Ref<engine::GameObject>> Heroes_;
    std::vector<std::shared_ptr<engine::Sprite>> heroesImage;
    std::vector<std::shared_ptr<engine::Sprite>> bossesImage;
    engine::Ref<engine::Image> HeroImage;
    engine::Ref<engine::Image> BossImage;
    engine::Ref<engine::Image> fuelIndicator;
    std::vector<std::shared_ptr<engine::Sprite>> indicators;
    engine::Ref<engine::GameObject> Hero;
    int lastRandObstaclePos = 0;
    engine::Ref<engine::GameObject> currentObstacle;
    engine::Ref<engine::GameObject> savedBattary;
    std::map<int, std::string> obsticles;
    float maxTimeFuel = 1;
    float minTimeFuel = 0;
    bool comeToDestination = false;
    bool fuelIsEmpty = false;
    engine::Ref<engine::Animator> lightAnim;
    Heroes currentHero = Heroes::SuperGorva;
    engine::Ref<engine::GameObject> continue_button;

    /// The continue button: the road cut-scene.
    void GoToBoss();
    void GenerateObstacle();
    void On_StartSwipe();
    void TimeFinished();
    void FuelFinished();
    void PlusFuel();
    void MinusFuel();

    void PauseTime();
    void ResumeTime();
    void ResumeFuel();
    void BurnOff();
    void BurnBlue();
    void BurnGray();
    void BurnOrange();
    void BurnGreen();
    void BurnViolet();

public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void startGame();
    void startTime();
    void playMinusFuel();
    void fuelStage(float to, float seconds, void (SkyController::*next)());
    void middleBand();
    void alarmOn();
    void alarmOff();
    void toZero6();
    void toZero2();
    void toZero();
    int drawLane();
    void stopPlay();
    void LoadNextLevel(float delay);
    void burn(float r, float g, float b, float a);
    AHeroRoadController* vehicle() const;

    engine::tween::Tween m_timeTween, m_markerTween, m_fuelTween;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        TimeEnd.Clear();
        FuelEnd.Clear();
        MoveToRoad.Clear();
    });
};
