#pragma once
// The all-heroes final fight's controller: the opening (music, camera and display at 14 s, the big monster's
// waves from 16 s, the opening heroes gone at 19 s), the waves of small monsters down the three lanes, the
// first-time hint hand, the shared bar and the two endings. One live controller per scene.
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "levels/playground/UIController.h"

#include <map>
#include <string>
#include <vector>

class C_MainBoss;
class Hand;

class AllFightController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBack2 = engine::Delegate<void(engine::Vector3)>;

    inline static engine::Event<> HeroesWin;
    inline static engine::Event<> BossesWin;
    inline static engine::Event<> MoveCam;
    /// The big monster's world position.
    inline static engine::Event<engine::Vector3> MoveCamBack;
    inline static engine::Event<> DestroyAllBoss;
    inline static engine::Event<> ReturnHero;
    /// Nothing raises it.
    inline static engine::Event<> ScoreDownHero;
    /// Nothing raises it.
    inline static engine::Event<> ScoreDownBoss;
    /// Nothing raises or hears it.
    inline static engine::Event<> TappedOn;

    /// The live controller of the scene, or null.
    static AllFightController* Instance() { return instance.get(); }

    engine::Ref<UIController> UI;
    engine::Ref<engine::GameObject> fireworks;
    engine::Ref<C_MainBoss> BOSS;
    engine::Ref<engine::Image> Health;
    std::vector<engine::Ref<engine::GameObject>> poses;
    std::vector<engine::Ref<engine::GameObject>> heroPoses;
    /// The hint hand (the field "Hand" in scene data).
    engine::Ref<Hand> Hand_;
    std::vector<engine::Ref<engine::GameObject>> heroes;
    bool canMoveBoss = true;
    std::map<int, int> pausePoses;
    engine::Ref<engine::GameObject> boss;
    /// The small monster of each kind; index = kind.
    std::vector<engine::Ref<engine::GameObject>> bosses;
    /// The hero card of each kind; index = kind.
    std::vector<engine::Ref<engine::GameObject>> colours;
    int RandPosMem = 0;
    int RandBosMem = 0;
    int randPos = 0;
    int randBos = 0;
    bool hand = true;
    std::string tagBoss;
    float BossHealth = 10;
    float HeroHealth = 5;
    int countCilledBosses = 0;
    bool trainFinished = false;
    std::string tagHero;

    void AddPossInPause(int index);
    void DeletePossInPause(int index);
    void RemovePos(int index);
    /// Switches to Intro after `delay` seconds of game time.
    void DelayedLoadIntro(float delay);
    void CancelAllInvoke();
    /// Swaps the two objects' positions.
    static void SwitchObj(engine::GameObject* obj1, engine::GameObject* obj2);
    /// The object under the pointer on layer 17, or null.
    static engine::GameObject* CheckPoint();

    // Timed steps, called by name.
    void MoveCameraInStart();
    void SetMainBossGame();
    void HideHeroes();
    void StartHand();
    void GoWinScene();
    void GoFallScene();

    void SetBOSSInPos(int indexPos);
    void CheckScalledColours();
    void CheckScalledColoursOff(int index);
    void GenerateBoses();
    void HandOff(std::string name);
    void PlusHealth();
    void MinusHealthn();
    void MoveCameraBack();

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool duplicate() const { return instance.get() != this; }
    void subscribe();
    void unsubscribe();
    void dropHint();
    void decide(const char* ending);
    void stopAllPulses();
    /// The steps both endings start with.
    void endFight(bool won);
    void attack();
    engine::Vector3 posOf(const std::vector<engine::Ref<engine::GameObject>>& list, int i) const;
    void killAllTweens();

    bool m_subscribed = false;
    bool m_hintSubscribed = false;
    bool m_ended = false;
    engine::tween::Tween m_wave;

    /// Weak: cleared when the controller goes with its scene.
    inline static engine::Ref<AllFightController> instance;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        HeroesWin.Clear();
        BossesWin.Clear();
        MoveCam.Clear();
        MoveCamBack.Clear();
        DestroyAllBoss.Clear();
        ReturnHero.Clear();
        ScoreDownHero.Clear();
        ScoreDownBoss.Clear();
        TappedOn.Clear();
        instance.reset();
    });
};
