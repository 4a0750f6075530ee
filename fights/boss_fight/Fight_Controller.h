#pragma once
// The controller of a one-monster fight scene: starts the fight (music, bar, hero figure, cooldowns, the
// critical-time routine), turns taps into UserTappedEmpty, moves the tug-of-war bar (or, in the cloud fight,
// the weather figure's x) on every hit and drain, decides the winner once and runs the win and fail endings.
// The rest of the scene talks to it through static events and the three static fields only.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/GameEnums.h"
#include "levels/playground/UIController.h"

#include <memory>
#include <string_view>
#include <vector>

class Fight_Controller : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    inline static engine::Event<> LevelWon;
    inline static engine::Event<> CriticalSituation;
    /// Nothing raises it.
    inline static engine::Event<> TimeEnd;
    inline static engine::Event<> StreamInPlayer;
    inline static engine::Event<> StreamStopInPlayer;
    inline static engine::Event<> UserTappedEmpty;
    /// Nothing listens to it.
    inline static engine::Event<> UserUp;
    inline static engine::Event<> BossWin;
    inline static engine::Event<> HeroWin;

    /// The aim point of the heroes' shots: an empty object made when a fight starts, moved to every tap.
    /// A weak handle, empty once that object has gone with its scene.
    inline static engine::Ref<engine::GameObject> tapPosition;
    inline static bool isAuraActive = false;
    inline static bool isStreamActive = false;

    engine::Ref<engine::GameObject> Camera1, Camera2;
    engine::Ref<UIController> UIManager;
    engine::Ref<engine::Image> Health;
    engine::Ref<engine::Button> SuperAtackBtn;
    engine::Ref<engine::Button> SuperAtackBtn2;
    engine::Ref<engine::GameObject> Boss;
    /// One figure per costume, named as its Heroes value (the field "Heroes" in scene data).
    std::vector<engine::Ref<engine::GameObject>> Heroes_;
    std::vector<std::shared_ptr<engine::Sprite>> HeroesImages;
    engine::Ref<engine::GameObject> weather;
    engine::Ref<engine::GameObject> Hero;
    engine::WaitForSeconds waiter{1};
    float maxHealth = 1;
    float minHealth = 0.01f;
    float startValue = 0.5f;
    int superHuk1Timer = 0;
    int superHuk2Timer = 0;
    int timeToSuperHuk1 = 10;
    int timeToSuperHuk2 = 15;
    int timer = 0;
    int timerCompareValue = 30;
    bool level_finished = false;

    /// The analytics event name of a monster's fight ("Fight_Meteor", "Fight_Spiders", ...).
    static std::string_view AnalyticsName(Bosses boss);

    void ReloadSuperAttackIndicator();
    void ReloadSuperAttack2Indicator();
    engine::Routine ReloadSuperHuk1();
    engine::Routine ReloadSuperHuk2();
    /// Pauses (true) or plays again (false) every tween.
    void PauseAllTweens(bool pause);
    /// Switches to DressOff after `delay` seconds of game time.
    void DelayedLoadIntro(float delay);
    engine::Routine CheckCriticalSituation();

    // The handlers of the fight's events.
    void MinusHealth();
    void PlusHealth();
    void PlusHealthSuper();
    void PlusHealthSuper2();
    void DestroyAllHeroesInscene();
    void DelayedVictory();
    void DelayedFail();
    void PlayMinusHealth();
    void StopMinusHealth();
    void PlayMinusHealthSpider();
    void StopMinusHealthSpider();

    void BossWinBlock();
    void HeroWinBlock();
    void WinLevel();
    void FailLewel();

public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MinusHealthOldVersion();
    void PlusHealthOld(float d);
    void PlayMinusHealthOld();
    void drainBar(float secondsPerFill);
    /// Makes `button` not interactable for `limit` seconds of game time, counted in `seconds`.
    engine::Routine cooldown(engine::Ref<engine::Button> button, int& seconds, const int& limit);
    void ShakeCameras();
    bool cloudFight() const;
    void cloudLoss();
    void cloudGain(float step);
    void cloudDrain();
    void subscribe();
    void unsubscribe();
    void killAllTweens();
    void endPanel();

    bool m_subscribed = false;
    engine::Coroutine m_cooldown1, m_cooldown2;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        LevelWon.Clear();
        CriticalSituation.Clear();
        TimeEnd.Clear();
        StreamInPlayer.Clear();
        StreamStopInPlayer.Clear();
        UserTappedEmpty.Clear();
        UserUp.Clear();
        BossWin.Clear();
        HeroWin.Clear();
        tapPosition.reset();
        isAuraActive = false;
        isStreamActive = false;
    });
};
