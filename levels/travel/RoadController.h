#pragma once
// The road level of the two car costumes. After the swipe training (first run only), 1 s and the voice
// "gv - 40", an obstacle comes every second in a lane unlike the last; a time gauge fills in 60 s while a
// fuel gauge drains in stages (12 s to 0.6, 6 s to 0.2 with the middle band, 6 s to 0 with the alarm and a
// pick-up on the road). Contacts cost 0.1 of fuel, pick-ups add 0.2. The monster peeks in every 7 s (never
// the spider). The level ends once: on the full time gauge (the vehicle attacks the monster) or on empty
// fuel (the hero gets out and runs); either way a voice line and then the continue button, whose action
// loads the monster's city level. The static events exist for their listeners; nothing raises them.
#include "engine/animation/Animator.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AHeroRoadController;

class RoadController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBackMoveToroad = engine::Delegate<void(engine::Vector3 pos)>;
    inline static engine::Event<> TimeEnd, FuelEnd;
    inline static engine::Event<engine::Vector3> MoveToRoad;

    std::vector<std::shared_ptr<engine::Sprite>> fuelColours;
    /// One monster template per monster, named as its Bosses value.
    std::vector<engine::Ref<engine::GameObject>> Bosses_;
    engine::Ref<engine::GameObject> Trash;
    engine::Ref<engine::GameObject> Light;
    std::vector<engine::Ref<engine::SpriteRenderer>> lightSprites;
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    engine::Ref<engine::Image> Timer;
    engine::Ref<engine::Image> Fuel;
    std::vector<engine::Vector3> box_poses;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Image> panelBurn;
    /// The vehicles, named as their Heroes values.
    std::vector<engine::Ref<engine::GameObject>> Heroes_;
    engine::Ref<engine::Transform> bossStartParent;
    engine::Ref<engine::Transform> bossParent;
    std::vector<std::shared_ptr<engine::Sprite>> heroesImage;
    engine::Ref<engine::Image> HeroImage;
    engine::Ref<engine::Image> fuelIndicator;
    std::vector<std::shared_ptr<engine::Sprite>> indicators;
    engine::Vector3 startBossPos;
    float waiter = 7;
    engine::Ref<engine::GameObject> Hero;
    engine::Ref<engine::GameObject> Boss;
    int lastRandObstaclePos = 0;
    engine::Ref<engine::GameObject> currentObstacle;
    engine::Ref<engine::GameObject> savedBattary;
    /// Key to pool name, for the current hero.
    std::map<int, std::string> obsticles;
    float maxTimeFuel = 1;
    float minTimeFuel = 0;
    bool comeToDestination = false;
    bool fuelIsEmpty = false;
    engine::Ref<engine::Animator> lightAnim;
    engine::Ref<engine::GameObject> continue_button;

    /// The continue button: the city level of the current monster.
    void GoToBoss();
    /// Marks the time as ended and leaves the road level (a scene binding).
    void TestTransition();

    void GenerateObstacle();
    void GenerateBattary();
    void PlayMinusFuel();
    void PlusFuel();
    void MinusFuel();
    void GoOrange();
    void GoLighting();
    void StopLighting();
    void TimeFinished();
    void FuelFinished();
    void ShowBossInTime();
    void ShowBoss();
    void On_StartSwipe();

    void PauseTime();
    void ResumeTime();
    void PauseFuel();
    void ResumeFuel();
    void BurnOff();
    void BurnBlue();
    void BurnGray();
    void BurnRed();
    void BurnOrange();
    void BurnGreen();

    /// The vehicle of the current costume, or null.
    AHeroRoadController* vehicle() const;

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void startGame();
    void startTime();
    /// The progress marker's local x to `localX` over `seconds` (a UI marker through its anchored position).
    engine::tween::Tween moveMarker(float localX, float seconds);
    /// One drain stage: the fuel fill to `to` over `seconds`, then `next`.
    void fuelStage(float to, float seconds, void (RoadController::*next)());
    void fuelToZero6();
    void fuelToZero2();
    void fuelToZero();
    int drawLane();
    /// The steps both endings share.
    void stopPlay();
    void ending();
    void LoadNextLevel();
    void clearTweens();
    void burn(float r, float g, float b, float a);
    engine::Routine peeks();
    /// A delayed call of the game's tween group tied to this object.
    engine::tween::Tween after(float delay, void (RoadController::*step)());

    engine::tween::Tween m_timeTween, m_markerTween, m_fuelTween;
    engine::tween::Sequence m_peekTween;
    bool m_training = false;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        TimeEnd.Clear();
        FuelEnd.Clear();
        MoveToRoad.Clear();
    });
};
