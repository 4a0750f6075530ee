#pragma once
// The hub. IntroController takes the next threat, plays Gorvo's introduction while the five costumes are
// punched one after another (at times summed from the voice clips' lengths), lets the child tap a costume,
// shows the chosen hero and then the monster cards, lets a star fly into the row after a won fight, and with
// a full row opens the all-heroes choice that leads to AllFight. Its delayed calls and tweens are game tweens
// held in `tw`, so a new sequence always replaces the pending one. GorvaMenu plays Gorvo's talking and
// thinking triggers on the controller's events; CostumeScr turns a finger-down on a costume into a choice.
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/PlayingSound.h"
#include "game/data/GD.h"
#include "game/intro/FingerRayTap.h"

#include <string>
#include <vector>

class StarsController;

class IntroController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& StartMessage() { return s_startMessage; }
    static engine::Event<>& EndMessage() { return s_endMessage; }
    static engine::Event<>& EndMessageAll() { return s_endMessageAll; }

    /// The pause before each clip of the introduction (the last one trails the last clip).
    static constexpr float kPause = 0.7f;

    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Light> light;
    engine::Ref<engine::BoxCollider2D> AllCostumesStuff;
    engine::Ref<engine::GameObject> BossesScrollPanel, BossesScrollPanelFade;
    engine::Ref<StarsController> Stars_control;
    engine::Ref<engine::GameObject> GorvaMenuPersonage;
    engine::Ref<engine::GameObject> AllHeroVSBoss;
    std::vector<engine::Ref<engine::BoxCollider>> Costumes;
    std::vector<engine::Ref<engine::Transform>> CostumesTr;
    engine::Ref<engine::Animator> Background;
    std::vector<GD::Hero> Heroes;
    engine::Ref<engine::GameObject> MeteorMess, WaterMess, SpiderMess, TornadoMess, CloudMess, SlimeMess,
        FlowerMess;
    engine::Ref<engine::ParticleSystem> Shine;

    GD::Threat MessageType = GD::Threat::fire;
    std::vector<KWB::Audio::PlayingSound> playing;
    bool EnableChose = false;
    bool AllCollidersOn = false;
    bool AllCostumesCollidersON = false;
    bool itemChoosen = false;
    std::vector<std::string> Snds{"", ""};
    std::vector<std::string> SndsAfter;
    std::vector<std::string> SndsUpdate{"gv - 54", "gv - 15"};
    std::vector<engine::tween::Tween> tw;
    float delayAfterActiveteStsrs = 0;

    /// The length of a voice key's clip in the current language, or a negative value when it is missing.
    static float KeyLength(const std::string& key);

    void StartGameMessage();
    void GameMessage();
    void CollidersOn(bool param);
    void StartGame();
    void AllHeroOpenedPhrase();
    void LurraStartChoiseCostume(float delay);
    void MessageCompleate();
    void LoadNextSceene(float delay = 2);
    void ItemChosen(GD::Powers type);
    void LoadMessage(float delay, engine::GameObject* hero, engine::GameObject* gorva);
    void ChoseAllFight();
    void StarsBlock();
    void SetAllCostumesStuffVisualization();
    void ActivateStuffAnimation();
    void EnabledStuff();
    void MuteSceneVoices(bool mute);
    void OnBossesPanelShow(bool show);
    void ReleaseTweens();
    void PauseAllTweens();
    void PlayAllTweens();
    /// The star-landed handler: the introduction and a refresh of the slots.
    void CheckFilledStarsOnLanding();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// A delayed call of the game's group held in `tw`.
    void Hold(float delay, std::function<void()> fn);
    void Punch(std::size_t index);
    /// Plays keys on VOICE with the pauses before each clip, held in `playing`; `done` runs on completion.
    void PlayHeld(const std::vector<std::string>& keys, std::vector<float> pauses, int group,
                  std::function<void()> done);
    /// Drops the handles whose sounds have ended.
    void DropFinished();
    engine::GameObject* ThreatPicture(GD::Threat threat) const;

    static engine::Event<> s_startMessage, s_endMessage, s_endMessageAll;
    static const bool s_reset;
};

class GorvaMenu : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& Message() { return s_message; }

    void StartMessageAct();
    void EndMessageAct();
    void EndMessageActAll();
    void EvenMessageShown();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Animator* animator() const;

    static engine::Event<> s_message;
    static const bool s_reset;
};

class CostumeScr : public FingerRayTap {
public:
    using CallBack = engine::Delegate<void(GD::Powers)>;
    static engine::Event<GD::Powers>& TappedObject() { return s_tappedObject; }

    GD::Powers HeroType = GD::Powers::super;

protected:
    void OnRayTapped() override;

private:
    static engine::Event<GD::Powers> s_tappedObject;
    static const bool s_reset;
};
