#pragma once
// The in-level display of the city levels and fights: the score (one point per obstacle hook or hazard
// event, copied into the game state after each), the win, fail and time-end panels, the jump button's
// entrance and the group of in-level objects the fights hide and show.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/menus/ResultPanel.h"

#include <vector>

class UIController : public engine::Behaviour {
public:
    using Call = engine::Delegate<void()>;

    /// The scene's display; cleared when it is destroyed.
    static UIController* Instance() { return s_instance.get(); }
    inline static engine::Event<> ScoreUP;

    engine::Ref<ResultPanelController> resultPanel;
    engine::Ref<engine::GameObject> Winscreen;
    engine::Ref<engine::GameObject> FallScreen;
    engine::Ref<engine::GameObject> BtnJump;
    engine::Ref<engine::GameObject> Ballons;
    int Score = 0;
    engine::Ref<engine::SpriteRenderer> Fade;
    engine::Ref<engine::Text> ScoreTxt;
    engine::Ref<engine::Text> ScoreTxtWin;
    std::vector<engine::Ref<engine::GameObject>> PlaygroundObjects;

    void AddScore();
    void ShowWinScreen(bool param);
    void ShowFallScreen(bool param);
    void ShowTimeEndScreen(bool param);
    void ShowBtnAttack();
    void ShowPlaygroundGUI(bool param);

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void showFade(bool param);
    void slideIn(engine::GameObject* panel);

    static engine::Ref<UIController> s_instance;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        ScoreUP.Clear();
        s_instance.reset();
    });
};
