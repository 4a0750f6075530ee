#pragma once
// The space level's course. At the start: "Start level", a looping song at half music volume, the shuttle
// of the current costume, its picture on the progress bar, the bar filling to 1 over gameTime and the
// looping "landing". The level ends once, on the full bar or the wrecked shuttle: "Finish level", the
// spawner stopped, the bar frozen where it stands, the stars (3 for a full bar and the time ending, 2 from
// half and 1 below it with the fuel ending), the star panel, and every satellite and box removed.
#include "engine/animation/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/Singleton.h"
#include "game/flow/GameEnums.h"

#include <memory>
#include <vector>

class MeteorSpawner;
class LevelProgress;
class AudioManagerLight;

class ShuttleGameManager : public Singleton<ShuttleGameManager> {
public:
    float gameTime = 60;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> sliderImg;
    engine::Ref<MeteorSpawner> meteorSpawner;
    engine::Ref<LevelProgress> levelProgress;
    engine::Ref<AudioManagerLight> audioManager;
    std::vector<std::shared_ptr<engine::Sprite>> heroesImage;
    std::vector<engine::Ref<engine::ParticleSystem>> first, second, third;
    /// The shuttles, named as their Heroes values.
    std::vector<engine::Ref<engine::GameObject>> Heroes_;
    engine::Ref<engine::GameObject> Hero;
    Heroes currentHero = Heroes::SuperGorva;
    bool isGameEnded = false;
    engine::tween::Tween progressBar;
    int showedTimes = 0;
    bool healSpawned = false;

    bool IsGameEnded() const { return isGameEnded; }
    int ShowedTimes() const { return showedTimes; }
    bool HealSpawned() const { return healSpawned; }
    void HealSpawned(bool v) { healSpawned = v; }

    /// Ends the level; a second call does nothing.
    void GameOver();
    /// Plays `second` at a bar value from 0.5 to 0.52 and `third` at exactly 1 (a scene binding).
    void Action();
    /// "Left level" (a scene binding).
    void ExitLevel();
    /// The stars of the bar's value, with the ending flag they imply.
    int CalcStars();

public:
    void Start() override;
};
