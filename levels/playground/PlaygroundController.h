#pragma once
// The controller of a city level (also in the road, sky and cut-scene scenes, where it spawns no hero): the
// level music, the costumed hero's entrance, the level timer with its fill, the backdrop's speed from the
// hero's and the vehicles' events, and the end of the run: the first frame on which more than
// `timeforlevel` seconds of game time have passed raises BossTime once (only when someone listens), then,
// outside a fight scene, freezes the backdrop and opens the time-end panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Image.h"

class ParalaxBackground;
class UIController;

class PlaygroundController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    /// The scene's controller; cleared when it is destroyed.
    static PlaygroundController* Instance() { return s_instance.get(); }

    inline static engine::Event<> BossTime;
    /// Nothing raises it.
    inline static engine::Event<> LevelWon;
    inline static engine::Event<> Release;

    engine::Ref<ParalaxBackground> ParalaxBack;
    engine::Ref<UIController> UIManager;
    int timeforlevel = 45;
    float DefaultSpeed = 4.5f;
    float timercurrent = 0;
    float normalSpeedForRoad = 10;
    engine::Ref<engine::GameObject> CurrentHero;
    engine::Ref<engine::Image> Timer;
    bool initialized = false;
    bool stop_timer = false;

    void StopForRoadMylt();
    void SpeadSlowForRoadMylt();
    void SpawnHero();

    void StopBack();
    void KeepGoing();
    void SpeedFastSity();
    void PersonageHero_Initialized();
    void SpeedFast();
    void SpeadNormal();
    void SpeadWerySlowly();
    void StopSpeedAndBack();
    void SpeadSlowForPlaygroundRoad();
    void TimeEndSity();

public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void setSpeed(float s);
    void killGameTweens();
    void dropVehicleEvents();

    bool m_slowingDown = false;
    bool m_slowStarted = false;
    bool m_vehicleEvents = false;
    static engine::Ref<PlaygroundController> s_instance;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        BossTime.Clear();
        LevelWon.Clear();
        Release.Clear();
        s_instance.reset();
    });
};
