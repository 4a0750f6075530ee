#pragma once
// The hub's monster cards and the all-heroes choice. A card records its monster as currentBoss, logs it and
// loads DressUp (a rewarded card first shows an ad while ads are on). The card panel scrolls under
// ScrollingPanel (snapping to the card nearest a centre mark) or NewScrollController (a scroll view moved by
// held arrows); both slide the panel in the first time it shows in a run.
#include "engine/animation/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/GameEnums.h"

#include <memory>
#include <vector>

class BossCardController : public engine::Behaviour {
public:
    Bosses target = Bosses::LavaMonster;
    bool rewarded = false;
    engine::Ref<engine::Image> playButton;
    std::vector<std::shared_ptr<engine::Sprite>> buttonPlaySprites;

    void Action();
    void SetImage();

protected:
    void Awake() override;
};

class BossesChoseController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bossHolder;
    std::vector<engine::Ref<engine::GameObject>> bosses;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    std::vector<engine::Ref<engine::Transform>> posses;

    void SetBossesInPos();
    void RotateCard(int index);
    void ActivateButtons();
    void LookAtPoint(engine::Transform* obj, engine::Transform* point);
    engine::Routine SetInPosses();
    engine::Routine Rotate();
};

class BossesScrollPanelController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void(bool)>;
    /// Never raised by this code; the hub listens.
    static engine::Event<bool>& panelShow() { return s_panelShow; }

    float anim_duration = 0.2f;
    engine::Ref<engine::GameObject> fade;
    engine::Ref<engine::RectTransform> pannel;
    engine::tween::Ease easing = engine::tween::Ease::InCubic;

    void ShowPannel(bool param, bool use_tween = true);

private:
    static engine::Event<bool> s_panelShow;
    static const bool s_reset;
};

class ScrollingPanel : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& startScroll() { return s_startScroll; }
    /// The drag bounds of the panel's anchored x, fitting a strip of 14 cards.
    static constexpr float kRightBound = 0;
    static constexpr float kLeftBound = -5330;
    static constexpr int kLastArrowItem = 12;

    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Transform> center;
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::GameObject> btnRight, btnLeft;

    int startPosPanel = 0;
    std::vector<float> distance;
    bool drugging = false;
    int objDistance = 0;
    int minObjNum = 0;
    int indexItem = 0;
    bool goToPos = false;

    void StartDrag();
    void OnDrag();
    void EndDrag();
    void ToLeftScrollTap();
    void ToRightScrollTap();
    void LerpToObj(int position);
    void LerpToPos(int position);
    void SetToObj(int position);
    void OnStartPos();

    void Start() override;
    void Update() override;

private:
    /// Fills `distance` and answers the last index at the smallest one.
    int NearestItem();
    bool usable() const { return m_usable; }

    static engine::Event<> s_startScroll;
    static const bool s_reset;
    bool m_usable = false;
};

class NewScrollController : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> leftButton, rightButton;
    int deltaXOffset = 360;
    bool toLeft = false, toRight = false;
    int startPosPanel = 0;

    void ToLeftScrollTap();
    void ToLeftScrollUp();
    void ToRightScrollTap();
    void ToRightScrollUp();
    void OnStartScroll();
    void LerpToPos(int position);
    void OnStartPos();

    void Start() override;
    void Update() override;
};

/// The all-heroes choice's tap area: a press on its collider raises TappedOn.
class AllHeroStuffChoise : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& TappedOn() { return s_tappedOn; }

protected:
    void OnMouseDown() override;

private:
    static engine::Event<> s_tappedOn;
    static const bool s_reset;
};
