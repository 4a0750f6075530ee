/*
 * Keeps one component alive across scenes and moves its progress between fields and PlayerPrefs.
 * Awake settles which component survives, Start loads, and pause or quit saves once a load has
 * finished. The star row lives in starsStatuses; countFilledStars is derived from it before each
 * save, and loading rebuilds the row from the stored count. The remaining methods reset differing
 * groups of flags between levels.
 */
#include "game/flow/C_Game_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>

using engine::PlayerPrefs;

// The reset registered below empties this reference, after which the next component to wake can
// claim it.
engine::Ref<C_Game_Controller> C_Game_Controller::instance;
const bool C_Game_Controller::s_reset = engine::StaticReset::Register([] { instance.reset(); });

namespace {

constexpr const char* kFirstIntroPlayed = "firstIntroPlayed";
constexpr const char* kLevelActivated = "levelActivated";
constexpr const char* kTrainPlaygroundDone = "trainPlaygroundDone";
constexpr const char* kTrainRoadDone = "trainRoadDone";
constexpr const char* kTrainSkyDone = "trainSkyDone";
constexpr const char* kTrainAllFight = "trainAllFight";
constexpr const char* kCountFilledStars = "countFilledStars";
constexpr const char* kIndexBoss = "indexBoss";
// Highest index accepted on load, 13; it must follow the last Bosses value when monsters are
// added.
constexpr int kLastBoss = static_cast<int>(Bosses::OrangeMonster);

/// Sets `flag` from a stored "True" or "False"; any other text (or none) leaves it.
bool LoadFlag(const char* key, bool& flag) {
    // Returns true only when the flag was set from the store. The caller's default therefore
    // survives a missing key or unexpected text.
    if (!PlayerPrefs::HasKey(key)) return false;
    const std::string text = PlayerPrefs::GetString(key);
    if (text == "True")
        flag = true;
    else if (text == "False")
        flag = false;
    else
        return false;
    return true;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void C_Game_Controller::Awake() {
    // A duplicate must leave before the lines below, or it would replace the survivor and lose the
    // progress held there.
    if (instance.alive() && instance.get() != this) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void C_Game_Controller::Start() {
    LoadPlayerPrefs();
}

void C_Game_Controller::LoadPlayerPrefs() {
    // An activated level implies the intro was seen, which covers a store without the intro key.
    // The next line runs second, so a stored intro flag has the last word: "True" here and "False"
    // there ends as false.
    if (LoadFlag(kLevelActivated, levelActivated) && levelActivated) firstIntroPlayed = true;
    LoadFlag(kFirstIntroPlayed, firstIntroPlayed);
    if (PlayerPrefs::HasKey(kCountFilledStars)) {
        const int stored = PlayerPrefs::GetInt(kCountFilledStars, countFilledStars);
        // For example, a stored 9 becomes 5 and a stored -2 becomes 0, each with a warning; the
        // row then gets that many stars.
        countFilledStars = std::clamp(stored, 0, kStarSlots);
        if (countFilledStars != stored)
            engine::Log::Warning("C_Game_Controller: stored countFilledStars " + std::to_string(stored) +
                                 " is out of 0.." + std::to_string(kStarSlots) + ", using " +
                                 std::to_string(countFilledStars));
        // Appends to the row, so loading expects it to be empty.
        AddStarStatuses(countFilledStars);
    }
    if (PlayerPrefs::HasKey(kIndexBoss)) {
        const int stored = PlayerPrefs::GetInt(kIndexBoss, indexBoss);
        // Unlike the star count, a bad index is not clamped: a stored 20 leaves indexBoss at the
        // value it had, 6 on a fresh component.
        if (stored < 0 || stored > kLastBoss)
            engine::Log::Warning("C_Game_Controller: stored indexBoss " + std::to_string(stored) +
                                 " is no monster, keeping " + std::to_string(indexBoss));
        else
            indexBoss = stored;
    }
    LoadFlag(kTrainPlaygroundDone, trainPlaygroundDone);
    LoadFlag(kTrainRoadDone, trainRoadDone);
    LoadFlag(kTrainSkyDone, trainSkyDone);
    LoadFlag(kTrainAllFight, trainAllFightDone);
    m_loaded = true;
}

void C_Game_Controller::SavePlayerPrefs() {
    // Recounts first, so a value written straight into countFilledStars is replaced by what the
    // row holds.
    CheckCountFilledstars();
    PlayerPrefs::SetString(kFirstIntroPlayed, FlagText(firstIntroPlayed));
    PlayerPrefs::SetString(kLevelActivated, FlagText(levelActivated));
    PlayerPrefs::SetString(kTrainPlaygroundDone, FlagText(trainPlaygroundDone));
    PlayerPrefs::SetString(kTrainRoadDone, FlagText(trainRoadDone));
    PlayerPrefs::SetString(kTrainSkyDone, FlagText(trainSkyDone));
    PlayerPrefs::SetString(kTrainAllFight, FlagText(trainAllFightDone));
    PlayerPrefs::SetInt(kCountFilledStars, countFilledStars);
    PlayerPrefs::SetInt(kIndexBoss, indexBoss);
    PlayerPrefs::Save();
}

// Leaves levelIsDone, levelActivated, the star row and the tutorial flags alone, so progress
// outlasts a level restart.
void C_Game_Controller::ReloadGameController() {
    timelEnd = isAllFight = fuelEnd = isFightLevel = isRoadLevel = isSkyLevel = isRoadMylt = false;
    need_final_fall = boss_is_win = hero_is_win = false;
    score = 0;
}

// Narrower than ReloadGameController: the score, the win flags and the fuel and time endings stay.
void C_Game_Controller::ResetLevels() {
    isAllFight = isFightLevel = isRoadLevel = isSkyLevel = isRoadMylt = false;
}

// Adds to the end without checking kStarSlots; a zero or negative count adds nothing.
void C_Game_Controller::AddStarStatuses(int count) {
    for (int i = 0; i < count; ++i)
        starsStatuses.push_back(true);
}

void C_Game_Controller::CheckCountFilledstars() {
    // Counts only true entries: a row of true, false, true gives 2.
    countFilledStars = static_cast<int>(std::count(starsStatuses.begin(), starsStatuses.end(), true));
}

void C_Game_Controller::ChangeVisualizationOfAllCostumesStuff(float light, bool stars) {
    allCostumesStuffLight = light;
    activeStars = stars;
}

void C_Game_Controller::AllFightLevelPlayed() {
    levelIsDone = isAllFight = levelActivated = false;
    allCostumesStuffLight = 0;
    boolCheck = activeStars = true;
    // countFilledStars keeps its old number until the next recount, which a save performs.
    ClearStarStatuses();
}

// The progress is kept when the application is sent away or closed; nothing is written before it was loaded,
// so a run that ends at once cannot overwrite the saved progress with the defaults.
void C_Game_Controller::OnApplicationPause(bool paused) {
    // Called with false on resume, when nothing needs saving.
    if (paused && m_loaded) SavePlayerPrefs();
}

void C_Game_Controller::OnApplicationQuit() {
    if (m_loaded) SavePlayerPrefs();
}
