/*
 * Runs the boss-choice screens: cards that fly in and flip, and two kinds of scrolling strip. A
 * card's Action stores its boss in C_Game_Controller and leads to DressUp, directly or by way of a
 * rewarded ad. BossesChoseController chains SetInPosses, Rotate and ActivateButtons by timed
 * waits. ScrollingPanel eases to the nearest card each frame, while NewScrollController pushes its
 * panel between an arrow's press and release. Both strips read and clear the shared isFirstStart
 * flag, so the first to start takes the opening slide.
 */
#include "game/intro/BossCards.h"

#include "ads/mediation/ManagerGoogle.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/ButtonClickSound.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/SceneLoader.h"
#include "game/menus/ResultPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

// These events are static and outlive the objects that listen, so each has a reset that drops its
// listeners.
engine::Event<bool> BossesScrollPanelController::s_panelShow;
const bool BossesScrollPanelController::s_reset = engine::StaticReset::Register([] { s_panelShow.Clear(); });
engine::Event<> ScrollingPanel::s_startScroll;
const bool ScrollingPanel::s_reset = engine::StaticReset::Register([] { s_startScroll.Clear(); });
engine::Event<> AllHeroStuffChoise::s_tappedOn;
const bool AllHeroStuffChoise::s_reset = engine::StaticReset::Register([] { s_tappedOn.Clear(); });

namespace {

float Lerp(float a, float b, float t) {
    // Callers pass a speed times the frame time. A 0.2 s frame at speed 10 gives t = 2, and the
    // clamp makes that land on the target instead of beyond it.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

// Changes x and keeps y. The caller must pass a non-null transform.
void SetAnchoredX(engine::RectTransform* r, float x) {
    auto p = r->anchoredPosition();
    p.x = x;
    r->anchoredPosition(p);
}

/// Tweens the anchored x of `r` in the game's group.
engine::tween::Tween TweenAnchoredX(engine::RectTransform* r, float x, float duration) {
    // The tween may outlive the panel, so both callbacks go through a Ref and do nothing harmful
    // once it is gone. WithTarget lets KillTarget on the panel find the tween.
    engine::Ref<engine::RectTransform> ref(r);
    return GameTweens::Join(
               engine::tween::Tweens::To([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                                         [ref](float v) {
                                             if (ref) SetAnchoredX(ref.get(), v);
                                         },
                                         x, duration))
        .WithTarget(r);
}

} // namespace

void BossCardController::Awake() {
    SetImage();
}

void BossCardController::SetImage() {
    if (!playButton) return;
    // Sprite 0 is for a card that will offer a rewarded ad, sprite 1 for the others. With a
    // shorter list the button keeps the sprite it has.
    const std::size_t i = rewarded && KWB::ManagerGoogle::IsAdmobEnabled() ? 0 : 1;
    if (i < buttonPlaySprites.size()) playButton->sprite(buttonPlaySprites[i]);
}

void BossCardController::Action() {
    KWB::AnalyticsManager::Log("Target Boss:", engine::EnumName(target));
    // The boss is stored before either way out, so it is set whether or not an ad comes first.
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->currentBoss = target;
    KWB::ButtonClickSound::Play();
    // Ends a shake still running from an earlier click before the next one starts on the same
    // transform.
    engine::tween::Tweens::KillTarget(transform(), true);
    GameTweens::Join(engine::tween::ShakeScale(transform(), 0.2f, 0.2f, 1, 1));
    // All three must hold to take the ad route, which is handed DressUp as its scene; otherwise
    // the switch happens at once.
    if (rewarded && KWB::ManagerGoogle::IsAdmobEnabled() && RewardedShowController::Present()) {
        RewardedShowController::Instance()->Show(KWB::Scenes::DressUp);
        return;
    }
    KWB::SceneLoader::SwitchToScene(KWB::Scenes::DressUp, -1, engine::LoadSceneMode::Single);
}

void BossesChoseController::SetBossesInPos() {
    // The coroutine is started by its name as text, so renaming the method means changing this
    // string as well.
    StartCoroutine("SetInPosses");
}

engine::Routine BossesChoseController::SetInPosses() {
    KWB::AudioController::PlaySound("WHOOSH", KWB::StreamGroup::FX);
    if (bossHolder) GameTweens::Join(engine::tween::Move(bossHolder->transform(), {0, 0, 0}, 1.0f));
    co_await engine::WaitForSeconds(1.0f);
    // Cards leave every 0.3 s but fly for 0.7 s, so their flights overlap. With five cards the
    // loop ends 2.5 s after the start, when Rotate begins; the last card left at 2.2 s and lands
    // at 2.9 s, well before its own flip. A missing card or position still takes its turn and its
    // sound.
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        KWB::AudioController::PlaySound("WHOOSH", KWB::StreamGroup::FX);
        if (bosses[i] && i < posses.size() && posses[i])
            GameTweens::Join(engine::tween::Move(bosses[i]->transform(), posses[i]->position(), 0.7f));
        co_await engine::WaitForSeconds(0.3f);
    }
    StartCoroutine("Rotate");
}

engine::Routine BossesChoseController::Rotate() {
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        RotateCard(static_cast<int>(i));
        co_await engine::WaitForSeconds(0.3f);
    }
    // Gives the last flip time to play before the buttons appear. With five cards the buttons
    // start to scale about 5 s after SetBossesInPos.
    co_await engine::WaitForSeconds(1.0f);
    ActivateButtons();
}

void BossesChoseController::RotateCard(int index) {
    KWB::AudioController::PlaySound("flipcard", KWB::StreamGroup::FX);
    if (index < 0 || static_cast<std::size_t>(index) >= bosses.size() || !bosses[index]) return;
    // Plays "turn" once on track 0, without looping.
    if (auto* skeleton = bosses[index]->GetComponentInChildren<engine::SkeletonAnimation>(true))
        skeleton->animationState().SetAnimation(0, "turn", false);
}

void BossesChoseController::ActivateButtons() {
    for (auto& b : buttons)
        if (b)
            GameTweens::Join(engine::tween::Scale(b->transform(), 0.5f, 0.3f))
                .WithEase(engine::tween::Ease::OutCirc);
}

void BossesChoseController::LookAtPoint(engine::Transform* obj, engine::Transform* point) {
    if (!obj || !point) return;
    engine::Vector3 d = point->position() - obj->position();
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 0) d = {d.x / len, d.y / len, 0};
    // Converts radians to degrees and takes off 90, so the object's own up side points at the
    // target: a point straight above gives 90 - 90 = 0, one to the right gives 0 - 90 = -90. Two
    // equal positions also give -90, since atan2(0, 0) is 0.
    const float angle = std::atan2(d.y, d.x) * 57.29578f - 90;
    GameTweens::Join(engine::tween::Rotate(obj, {0, 0, angle}, 0.2f));
}

void BossesScrollPanelController::ShowPannel(bool param, bool) {
    if (pannel) pannel->gameObject()->SetActive(param);
    if (fade) fade->SetActive(param);
}

void ScrollingPanel::Start() {
    // The other methods test this result before they use the panel or the card spacing, so it is
    // settled before anything else.
    m_usable = panel && items.size() >= 2 && items[0] && items[1];
    if (!m_usable) {
        // Snapping and arrows need two cards to measure their spacing.
        engine::Log::Warning("ScrollingPanel: " + std::to_string(items.size()) +
                             " items; it needs two or more, so it neither snaps nor shows arrows");
        if (panel) OnStartPos();
        return;
    }
    OnStartPos();
    distance.assign(items.size(), 0);
    auto* a = dynamic_cast<engine::RectTransform*>(items[0]->transform());
    auto* b = dynamic_cast<engine::RectTransform*>(items[1]->transform());
    // The spacing is cut to a whole number: cards at 0 and 850.6 give 850. Anchored positions are
    // preferred because the panel is moved in them; local positions stand in when a card has no
    // RectTransform.
    objDistance = a && b ? static_cast<int>(std::fabs(b->anchoredPosition().x - a->anchoredPosition().x))
                         : static_cast<int>(std::fabs(items[1]->transform()->localPosition().x -
                                                      items[0]->transform()->localPosition().x));
}

void ScrollingPanel::OnStartPos() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    // On the first start the panel slides from -6900 to 0 in two seconds; later it is placed at
    // 1600 and Update eases it to a card.
    const bool first = game && game->isFirstStart;
    if (panel) {
        if (first) {
            startPosPanel = -6900;
            SetAnchoredX(panel.get(), -6900);
            TweenAnchoredX(panel.get(), 0, 2.0f);
        } else {
            startPosPanel = 1600;
            SetAnchoredX(panel.get(), 1600);
        }
    }
    // Cleared even without a panel, so the flag is used up by whichever strip starts first.
    if (game) game->isFirstStart = false;
}

int ScrollingPanel::NearestItem() {
    // Keeps one slot per card even if the list has changed size since Start.
    distance.resize(items.size());
    float best = std::numeric_limits<float>::infinity();
    int index = 0;
    const float cx = center ? center->position().x : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A missing card counts as infinitely far, so a present one beats it.
        distance[i] = items[i] ? std::fabs(cx - items[i]->transform()->position().x)
                               : std::numeric_limits<float>::infinity();
        // On a tie the later card wins. An empty list gives 0.
        if (distance[i] <= best) {
            best = distance[i];
            index = static_cast<int>(i);
        }
    }
    return index;
}

void ScrollingPanel::Update() {
    if (!usable()) return;
    minObjNum = NearestItem();
    const int count = static_cast<int>(items.size());
    // At either end the arrow that leads nowhere is hidden; on a card between the ends both are
    // shown again.
    if (minObjNum <= 0 && btnLeft && btnLeft->activeInHierarchy()) {
        btnLeft->SetActive(false);
    } else if (minObjNum >= count - 1 && btnRight && btnRight->activeInHierarchy()) {
        btnRight->SetActive(false);
    } else if (minObjNum >= 1 && minObjNum < count - 1) {
        if (btnLeft) btnLeft->SetActive(true);
        if (btnRight) btnRight->SetActive(true);
    }
    // Card i is centred at -objDistance * i: with a spacing of 800, card 2 rests at -1600.
    if (!drugging) LerpToObj(-objDistance * minObjNum);
    // Runs after the pull to the nearest card and is five times as fast, so an arrow tap wins. At
    // 800 spacing and 0.016 s frames, a tap from card 0 to card 1 moves the panel from 0 to -128
    // in the first frame. The pull lasts until a drag clears goToPos.
    if (goToPos) LerpToPos(-indexItem * objDistance);
}

void ScrollingPanel::LerpToObj(int position) {
    if (panel)
        SetAnchoredX(panel.get(), Lerp(panel->anchoredPosition().x, static_cast<float>(position),
                                       2 * engine::Time::deltaTime()));
}

void ScrollingPanel::LerpToPos(int position) {
    if (panel)
        SetAnchoredX(panel.get(), Lerp(panel->anchoredPosition().x, static_cast<float>(position),
                                       10 * engine::Time::deltaTime()));
}

void ScrollingPanel::SetToObj(int position) {
    if (panel) SetAnchoredX(panel.get(), static_cast<float>(position));
}

void ScrollingPanel::StartDrag() {
    // A slide still running would go on writing x against the finger.
    if (panel) engine::tween::Tweens::KillTarget(panel.get());
    s_startScroll.Raise();
    goToPos = false;
    drugging = true;
}

void ScrollingPanel::OnDrag() {
    if (!usable()) return;
    const float x = panel->anchoredPosition().x;
    // Outside the bounds the panel jumps straight to the card that Update last found nearest, with
    // no easing.
    if (x > kRightBound || x < kLeftBound) SetToObj(-objDistance * minObjNum);
}

void ScrollingPanel::EndDrag() {
    if (panel) engine::tween::Tweens::KillTarget(panel.get());
    goToPos = false;
    // From here Update eases the panel to the nearest card again.
    drugging = false;
}

void ScrollingPanel::ToLeftScrollTap() {
    if (!usable()) return;
    engine::tween::Tweens::KillTarget(panel.get());
    s_startScroll.Raise();
    minObjNum = NearestItem();
    // Raising 0 to 1 keeps the target at card 0 or above: nearest 3 goes to 2, while nearest 1 and
    // 0 both go to 0.
    if (minObjNum < 2) minObjNum = 1;
    goToPos = true;
    indexItem = minObjNum <= 0 ? 0 : minObjNum - 1;
}

void ScrollingPanel::ToRightScrollTap() {
    if (!usable()) return;
    engine::tween::Tweens::KillTarget(panel.get());
    s_startScroll.Raise();
    // Capped twice: first by kLastArrowItem, then by the last index, so with five cards the target
    // never passes 4.
    minObjNum = std::min(NearestItem(), kLastArrowItem);
    goToPos = true;
    indexItem = std::min(minObjNum + 1, static_cast<int>(items.size()) - 1);
}

void NewScrollController::Start() {
    OnStartPos();
}

void NewScrollController::OnStartPos() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    // Unlike ScrollingPanel, a later start leaves the panel where it is.
    if (game && game->isFirstStart && panel) {
        startPosPanel = -2008;
        SetAnchoredX(panel.get(), -2008);
        // The button may be gone when the slide ends, so the callback holds a Ref and checks it.
        engine::Ref<engine::GameObject> left = leftButton;
        TweenAnchoredX(panel.get(), 2008, 2.0f).OnComplete([left] {
            if (left) left->SetActive(false);
        });
    }
    if (game) game->isFirstStart = false;
}

void NewScrollController::ToLeftScrollTap() {
    if (panel) engine::tween::Tweens::KillTarget(panel.get());
    // Stops the scroll rect's own motion, which would otherwise work against the arrow.
    if (scrollRect) scrollRect->StopMovement();
    toLeft = false;
    // The flags name the change of the panel's x, not the arrow: the left arrow sets toRight,
    // which adds deltaXOffset, and its release clears the same flag.
    toRight = true;
}

void NewScrollController::ToLeftScrollUp() {
    toRight = false;
}

void NewScrollController::ToRightScrollTap() {
    if (panel) engine::tween::Tweens::KillTarget(panel.get());
    if (scrollRect) scrollRect->StopMovement();
    toLeft = true;
    toRight = false;
}

void NewScrollController::ToRightScrollUp() {
    toLeft = false;
}

void NewScrollController::OnStartScroll() {
    if (panel) engine::tween::Tweens::KillTarget(panel.get());
}

void NewScrollController::LerpToPos(int position) {
    if (panel)
        SetAnchoredX(panel.get(), Lerp(panel->anchoredPosition().x, static_cast<float>(position),
                                       10 * engine::Time::deltaTime()));
}

void NewScrollController::Update() {
    if (!panel) return;
    const float x = panel->anchoredPosition().x;
    // The target is taken afresh from the current x, so the panel moves at a steady speed instead
    // of slowing down. With an offset of 100 and a 0.02 s frame, 500 goes towards 400 by a fifth,
    // to 480.
    if (toLeft) LerpToPos(static_cast<int>(x) - deltaXOffset);
    if (toRight) LerpToPos(static_cast<int>(x) + deltaXOffset);
    if (!scrollRect) return;
    const float h = scrollRect->horizontalNormalizedPosition();
    // Reaching an end stops the push and hides that end's arrow, even while it is still pressed.
    if (h >= 1) {
        toLeft = false;
        if (rightButton) rightButton->SetActive(false);
    } else if (h <= 0) {
        toRight = false;
        if (leftButton) leftButton->SetActive(false);
    }
    // Arrows return only inside 0.05 to 0.95. In the strips between, such as 0.03, they stay as
    // they are, so they do not flicker near an end.
    if (h > 0.05f && h < 0.95f) {
        if (leftButton) leftButton->SetActive(true);
        if (rightButton) rightButton->SetActive(true);
    }
}

void AllHeroStuffChoise::OnMouseDown() {
    // The event carries no argument, so listeners learn that something was tapped but not which
    // object.
    s_tappedOn.Raise();
}
