#pragma once
// The city levels' result panel, the fights' win and fail panels with their rewarded replay, and the
// routing of a pass of play by the current monster: its fight, its city level, or the road cut-scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameEnums.h"
#include "game/flow/Scenes.h"

#include <memory>
#include <string>
#include <vector>

/// The fight scene of `boss`, or None outside the fourteen monsters.
KWB::Scenes FightSceneOf(Bosses boss);
/// The city level of `boss`, or None outside the fourteen monsters.
KWB::Scenes CitySceneOf(Bosses boss);

class ResultPanelUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fadeObj;
    engine::Ref<engine::Transform> starsContainer;
    std::vector<engine::Ref<engine::GameObject>> uiToHide;
    std::vector<engine::Ref<engine::ParticleSystem>> fireworks;

    void ShowPanel(int countStars);
    void ShowPanel();
    void HideUiOnEnd();
    void LoadScene(std::string scene);
    engine::Routine Show(int countStars);
    engine::Routine ShowOneStart(engine::Transform* star);
};

class ResultPanelController : public engine::Behaviour {
public:
    engine::Ref<ResultPanelUI> resultPanel;
    int completedTime = 0;
    int completedValue = 0;

    void CallResultPanel();
    void GoToNextScene();
    void GoToNextSceneSpace();
    void GoToBoss();
};

/// Runs a rewarded ad and then loads a scene through the empty scene. One per scene that needs it.
class RewardedShowController : public engine::Behaviour {
public:
    static RewardedShowController* Instance() { return instance.get(); }
    /// Whether a controller is present; logs once while none is.
    static bool Present();

    void Show(KWB::Scenes nextScene);

protected:
    void Awake() override;

private:
    static engine::Ref<RewardedShowController> instance;
    static bool s_missingLogged;
    static const bool s_reset;
};

/// The replay shared by the fights' win and fail panels.
class PanelWinController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> restartButton;
    std::vector<std::shared_ptr<engine::Sprite>> buttonRestartSprites;

    void Action();
    void SetImage();

protected:
    void Awake() override;
};

class PanelFailController : public PanelWinController {
public:
    engine::Ref<engine::RectTransform> skipBtn;

    void ShowSkip();
    void StartSkip();

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

/// Leads from a travel level to the city level of the first seven monsters.
class GoSityButton : public engine::Behaviour {
public:
    void Action();
};
