#pragma once
// The game's one persistent object: the hero and monster of a pass of play, the level-kind and ending flags
// of the running level, the hub's star row, the tutorials already shown and the stored threat index. The
// first component becomes Instance and survives every scene load; a later one is removed at once (its object
// stays). The survivor loads the saved part on its first frame and saves it at once when asked, when the
// application pauses and when it quits.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/GameEnums.h"

#include <string>
#include <vector>

class C_Game_Controller : public engine::Behaviour {
public:
    static constexpr int kStarSlots = 5;
    static constexpr int kNewGameIndexBoss = 6;

    /// The surviving component; null until the first one has been created.
    static C_Game_Controller* Instance() { return instance.get(); }

    Bosses currentBoss = Bosses::LavaMonster;
    Heroes currentHero = Heroes::SuperGorva;
    bool isFirstStart = true;
    bool isFightLevel = false;
    bool isRoadLevel = false;
    bool isSkyLevel = false;
    bool isRoadMylt = false;
    bool isAllFight = false;
    bool fuelEnd = false;
    bool timelEnd = false;
    bool levelIsDone = false;
    int score = 0;
    bool boss_is_win = false;
    bool hero_is_win = false;
    bool firstIntroPlayed = false;
    float allCostumesStuffLight = 0;
    bool activeStars = true;
    bool rewardedShown = false;
    int countFilledStars = 0;
    bool boolCheck = false;
    bool levelActivated = false;
    std::vector<bool> starsStatuses;
    bool trainPlaygroundDone = false;
    bool trainRoadDone = false;
    bool trainSkyDone = false;
    bool trainAllFightDone = false;
    int indexBoss = kNewGameIndexBoss;
    int countWin = 0;
    bool allFightWin = false;
    int countHintHand = 0;
    int CountFightScenes = 0;
    int lastIndexLogo = 0;
    // Declared for the scenes' data; nothing reads them.
    bool need_final_fall = false;
    bool startStarBlock = false;
    bool trainDressUp = false;
    bool trainDressOff = false;
    bool myltPlay = false;

    C_Game_Controller() { starsStatuses.reserve(kStarSlots); }

    /// The stored threat index; the setter stores `value` while the index is below 6, else 0.
    int IndexBoss() const { return indexBoss; }
    void IndexBoss(int value) { indexBoss = indexBoss < kNewGameIndexBoss ? value : 0; }

    void LoadPlayerPrefs();
    /// Stores the saved part and writes the preferences to storage at once.
    void SavePlayerPrefs();
    /// Clears the level-kind and ending flags, the win flags and the score.
    void ReloadGameController();
    void ResetLevels();
    void AddStarStatuses(int count);
    void ClearStarStatuses() { starsStatuses.clear(); }
    void CheckCountFilledstars();
    void ChangeVisualizationOfAllCostumesStuff(float light, bool stars);
    /// The final fight ended: the row starts again from zero and the all-heroes choice closes (no save).
    void AllFightLevelPlayed();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static engine::Ref<C_Game_Controller> instance;
    static const bool s_reset;
    bool m_loaded = false;
};
