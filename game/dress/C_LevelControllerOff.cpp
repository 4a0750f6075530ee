/*
 * Runs the dress-off scene, from showing the hero's outfit to loading the hub. Start reads the
 * hero and raises its show events, to which the drawn items answer. Taking a piece off or putting
 * it back then raises the matching hide or show event, while ItemInPos counts the pieces put away
 * and steers the hint hand. The last piece starts the win sequence, whose two possible endings
 * meet in WinEnded.
 */
#include "game/dress/C_LevelControllerOff.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioController.h"
#include "framework/core/DelayedCallHandler.h"
#include "game/dress/C_RacconDressControlOff.h"
#include "game/dress/DragablePersOff.h"
#include "game/dress/DropPesonResiverOff.h"
#include "game/dress/TapablePersOff.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

using Named = engine::Delegate<void(std::string)>;

// Returns a reference to the shared static event, so callers subscribe to, raise or clear the
// event itself.
engine::Event<>& C_LevelControllerOff::Event(OffEvent e) {
    switch (e) {
    case OffEvent::Spider:
        return ActivateSpider;
    case OffEvent::Super:
        return ActivateSuper;
    case OffEvent::Iron:
        return ActivateIron;
    case OffEvent::Bat:
        return ActivateBat;
    case OffEvent::Hulk:
        return ActivateHulk;
    case OffEvent::SpiderMask:
        return ActivateSpiderMask;
    case OffEvent::IronMask:
        return ActivateIronMask;
    case OffEvent::SuperMask:
        return ActivateSuperMask;
    case OffEvent::BatMask:
        return ActivateBatMask;
    case OffEvent::HulkMask:
        return ActivateHulkMask;
    case OffEvent::DeactivateMask:
        return DeactivateMask;
    case OffEvent::DeactivateCostume:
        break;
    }
    // Serves DeactivateCostume, and also a value outside the enum, so there is a result on each
    // path.
    return DeactivateCostume;
}

bool C_LevelControllerOff::HeroEvents(Heroes h, OffEvent& costume, OffEvent& maskEvent) {
    switch (h) {
    case Heroes::SuperGorva:
        costume = OffEvent::Super, maskEvent = OffEvent::SuperMask;
        return true;
    case Heroes::GorvaBetman:
        costume = OffEvent::Bat, maskEvent = OffEvent::BatMask;
        return true;
    case Heroes::SpiderGorva:
        costume = OffEvent::Spider, maskEvent = OffEvent::SpiderMask;
        return true;
    case Heroes::IronGorva:
        costume = OffEvent::Iron, maskEvent = OffEvent::IronMask;
        return true;
    case Heroes::GorvaHulk:
        costume = OffEvent::Hulk, maskEvent = OffEvent::HulkMask;
        return true;
    }
    // The output arguments are left untouched here, so callers must test the result before using
    // them.
    return false;
}

void C_LevelControllerOff::Awake() {
    (void)s_reset;
    if (instance.alive() && instance.get() != this) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    instance = engine::Ref<C_LevelControllerOff>(this);
}

void C_LevelControllerOff::OnEnable() {
    // Dragging and tapping both report a piece taken off, but only dragging reports one put back.
    // The handlers for a return look up the hero again, so the same costume or mask reappears.
    DragablePersOff::MaskTookOff += Callback(this, &C_LevelControllerOff::DeactivateSomeMask);
    TapablePersOff::MaskTookOff += Callback(this, &C_LevelControllerOff::DeactivateSomeMask);
    DragablePersOff::BodyTookOff += Callback(this, &C_LevelControllerOff::DeactivateSomeCostume);
    TapablePersOff::BodyTookOff += Callback(this, &C_LevelControllerOff::DeactivateSomeCostume);
    DragablePersOff::MaskBackOff += Callback(this, &C_LevelControllerOff::ActivateSomeMask);
    DragablePersOff::BodyBackOff += Callback(this, &C_LevelControllerOff::ActivateSomeCostume);
    TapablePersOff::ItemInPos += Named(this, &C_LevelControllerOff::IncrementItem);
    DropPesonResiverOff::ItemInPos += Named(this, &C_LevelControllerOff::IncrementItem);
}

void C_LevelControllerOff::OnDisable() {
    DragablePersOff::MaskTookOff -= Callback(this, &C_LevelControllerOff::DeactivateSomeMask);
    TapablePersOff::MaskTookOff -= Callback(this, &C_LevelControllerOff::DeactivateSomeMask);
    DragablePersOff::BodyTookOff -= Callback(this, &C_LevelControllerOff::DeactivateSomeCostume);
    TapablePersOff::BodyTookOff -= Callback(this, &C_LevelControllerOff::DeactivateSomeCostume);
    DragablePersOff::MaskBackOff -= Callback(this, &C_LevelControllerOff::ActivateSomeMask);
    DragablePersOff::BodyBackOff -= Callback(this, &C_LevelControllerOff::ActivateSomeCostume);
    TapablePersOff::ItemInPos -= Named(this, &C_LevelControllerOff::IncrementItem);
    DropPesonResiverOff::ItemInPos -= Named(this, &C_LevelControllerOff::IncrementItem);
}

void C_LevelControllerOff::Start() {
    using KWB::AudioController;
    AudioController::ReleaseLeaveMusic();
    int n = engine::Random::Range(1, 4);
    AudioController::PlayMusic("Loop " + std::to_string(n) + " song", 1, true);
    AudioController::SetMusicVolume(kMusicVolume, false);
    // Has to come before the calls below, which depend on hero. Without a game controller the
    // default, SuperGorva, is used.
    if (C_Game_Controller* gc = C_Game_Controller::Instance()) hero = gc->currentHero;
    ShowWardrobe();
    ActivateCostume(hero);
    SetBody(hero);
    SetMask(hero);
    ActivateHand();
}

void C_LevelControllerOff::ShowWardrobe() {
    const std::string name = engine::EnumName(hero);
    for (auto& w : Wardrobes)
        if (w.alive() && w->name() == name) w->SetActive(true);
}

void C_LevelControllerOff::ActivateCostume(Heroes h) {
    OffEvent costume{}, maskEvent{};
    // Both variables start at zero, which is OffEvent::Spider; raising them for an unknown hero
    // would show the Spider costume.
    if (!HeroEvents(h, costume, maskEvent)) return;
    Event(costume).Raise();
    Event(maskEvent).Raise();
}

void C_LevelControllerOff::ActivateSomeCostume() {
    OffEvent costume{}, maskEvent{};
    if (HeroEvents(hero, costume, maskEvent)) Event(costume).Raise();
}

void C_LevelControllerOff::ActivateSomeMask() {
    OffEvent costume{}, maskEvent{};
    if (HeroEvents(hero, costume, maskEvent)) Event(maskEvent).Raise();
}

namespace {
// Uses HeroEvents only for its result and discards the two events, so the list of valid heroes
// stays in one place.
bool KnownHero(Heroes h) {
    OffEvent costume{}, maskEvent{};
    return C_LevelControllerOff::HeroEvents(h, costume, maskEvent);
}

void CopySprite(const engine::Ref<engine::SpriteRenderer>& from, const engine::Ref<engine::GameObject>& to) {
    if (!from.alive() || !to.alive()) return;
    if (auto* r = to->GetComponent<engine::SpriteRenderer>()) r->sprite(from->sprite());
}
} // namespace

void C_LevelControllerOff::SetBody(Heroes h) {
    if (!KnownHero(h)) return;
    const std::string name = engine::EnumName(h);
    // Bodies need the exact hero name, and if several match, the last one's sprite remains.
    for (auto& r : bodies)
        if (r.alive() && r->gameObject()->name() == name) CopySprite(r, body);
}

void C_LevelControllerOff::SetMask(Heroes h) {
    if (!KnownHero(h)) return;
    const std::string name = engine::EnumName(h);
    // Masks match by prefix, so an object may carry a suffix after the hero name. An unknown hero
    // never gets this far and the mask keeps its sprite.
    for (auto& r : masks)
        if (r.alive() && r->gameObject()->name().starts_with(name)) CopySprite(r, mask);
}

engine::Routine C_LevelControllerOff::ShowHand() {
    co_await engine::WaitForSeconds(kHandDelay);
    if (!hand.alive()) co_return;
    hand->SetActive(true);
    if (auto* anim = hand->GetComponent<engine::Animator>()) {
        // Clearing the trigger first drops a request left over from an earlier showing.
        anim->ResetTrigger("DressOff");
        anim->SetTrigger("DressOff");
    }
}

void C_LevelControllerOff::ActivateHand() {
    StartCoroutine("ShowHand");
}

void C_LevelControllerOff::DeactivateHand() {
    // Stops a wait still in progress, which would otherwise show the hand after it was hidden.
    StopCoroutine("ShowHand");
    if (hand.alive()) hand->SetActive(false);
}

// Runs when the body is put away. With the mask still on, the hand moves there and a new wait
// begins; with the mask already off, the hand just stays hidden.
void C_LevelControllerOff::MoveHandOnMask() {
    DeactivateHand();
    costumeDressedOff = true;
    if (maskDressedOff) return;
    if (hand.alive() && pointToHandInMask.alive()) hand->transform()->position(pointToHandInMask->position());
    ActivateHand();
}

void C_LevelControllerOff::MoveHandOnBody() {
    DeactivateHand();
    maskDressedOff = true;
    if (costumeDressedOff) return;
    if (hand.alive() && pointToHandInBody.alive()) hand->transform()->position(pointToHandInBody->position());
    ActivateHand();
}

// Takes "body" and "mask" as cues for the hand, but a call with another name counts too. With a
// limit of 2, "body" makes the count 1 and points at the mask; "mask" makes it 2, hides the hand
// and finishes the level. Because the test is for equality, a third call would not finish it
// again.
void C_LevelControllerOff::IncrementItem(std::string name) {
    if (name == "body") MoveHandOnMask();
    if (name == "mask") MoveHandOnBody();
    if (++currentRacconItemsCount == maxInemsCountLast) FinishLevel();
}

void C_LevelControllerOff::FinishLevel() {
    auto win = KWB::AudioController::PlaySound("win", KWB::StreamGroup::FX, 1, false);
    // Completion of the sound and the timed call below both lead to WinEnded. For a "win" of 2 s
    // the timer is set to 3 s, so a normal ending comes first.
    win.OnComplete(Callback(this, &C_LevelControllerOff::WinEnded));
    // A "win" stopped before its end never completes: the same completion then runs after its length.
    Invoke("WinEnded", win.Length() + kWinFallback);
    if (gorva.alive())
        if (auto* anim = gorva->GetComponent<engine::Animator>()) anim->SetTrigger("Joy");
}

void C_LevelControllerOff::WinEnded() {
    // Whichever ending arrives first does the work; the flag turns the other away, and cancelling
    // the timer removes a call still waiting.
    if (m_winEnded) return;
    m_winEnded = true;
    CancelInvoke("WinEnded");
    DelayedLoadIntro(kIntroDelay);
    // The hub load is already scheduled at this point, so it does not depend on Gorva being alive
    // or having the walking component.
    if (gorva.alive())
        if (auto* walk = gorva->GetComponent<C_RacconDressControlOff>()) walk->Move();
}

void C_LevelControllerOff::DelayedLoadIntro(float delay) {
    // The action captures nothing, so it reads no member of this controller when it runs.
    KWB::DelayedCallHandler::Invoke(this, KWB::DelayedCallHandler::Action([] {
                                        KWB::SceneLoader::SwitchToScene(KWB::Scenes::Intro, -1);
                                    }),
                                    delay, false, false);
}
