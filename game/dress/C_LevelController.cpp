/*
 * Runs the dress-up scene by answering the events of C_RacconDressControl. LurraInPos permits
 * dressing and starts the hint timer, and each dressed piece sends the hand to the other one.
 * AllDressUp clears away hand and tube, then SlideFinished brings the tube back and loads the
 * level chosen by the current hero. The two dressed flags let the pieces go on in either order.
 */
#include "game/dress/C_LevelController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/StreamGroup.h"
#include "game/dress/C_RacconDressControl.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

using Callback = C_RacconDressControl::Callback;

std::optional<KWB::Scenes> C_LevelController::NextLevel(Heroes hero) {
    switch (hero) {
    case Heroes::SuperGorva:
    case Heroes::SpiderGorva:
    case Heroes::IronGorva:
        return KWB::Scenes::PlayGroundSpace;
    case Heroes::GorvaBetman:
    case Heroes::GorvaHulk:
        return KWB::Scenes::PlaygroundRoad;
    }
    // Reached only by a value that is no listed hero; LoadNextLevel then stays in the scene.
    return std::nullopt;
}

void C_LevelController::Awake() {
    (void)s_reset;
    // The alive test lets a new controller take over from a destroyed one; only a living other
    // instance makes this one remove itself.
    if (instance.alive() && instance.get() != this) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    instance = engine::Ref<C_LevelController>(this);
}

void C_LevelController::OnEnable() {
    C_RacconDressControl::DressBody += Callback(this, &C_LevelController::MoveHandOnMask);
    C_RacconDressControl::DressMask += Callback(this, &C_LevelController::MoveHandOnCostume);
    C_RacconDressControl::AllDressUp += Callback(this, &C_LevelController::HideTube);
    C_RacconDressControl::SlideFinished += Callback(this, &C_LevelController::ShowTube);
    C_RacconDressControl::LurraInPos += Callback(this, &C_LevelController::ActivateHand);
}

void C_LevelController::OnDisable() {
    C_RacconDressControl::DressBody -= Callback(this, &C_LevelController::MoveHandOnMask);
    C_RacconDressControl::DressMask -= Callback(this, &C_LevelController::MoveHandOnCostume);
    C_RacconDressControl::AllDressUp -= Callback(this, &C_LevelController::HideTube);
    C_RacconDressControl::SlideFinished -= Callback(this, &C_LevelController::ShowTube);
    C_RacconDressControl::LurraInPos -= Callback(this, &C_LevelController::ActivateHand);
}

void C_LevelController::Start() {
    if (C_Game_Controller* gc = C_Game_Controller::Instance()) gc->rewardedShown = false;
    using KWB::Audio::AudioControllerBase;
    // Keeps a second loop from being started over an "alarm" that is already sounding.
    if (!AudioControllerBase::IsSoundPlaying("alarm", false)) {
        auto request = AudioControllerBase::Play("alarm");
        request.Group(static_cast<int>(KWB::StreamGroup::FX)).Loop(true);
        request.Start().Volume(kAlarmVolume);
    }
    ShowWardrobe();
}

void C_LevelController::ShowWardrobe() {
    C_Game_Controller* gc = C_Game_Controller::Instance();
    if (!gc) return;
    // Wardrobes are found by object name, which must equal the hero's enum name exactly; without a
    // match none is activated.
    const std::string name = engine::EnumName(gc->currentHero);
    for (auto& w : Wardrobes)
        if (w.alive() && w->name() == name) w->SetActive(true);
}

engine::Routine C_LevelController::ShowHand() {
    co_await engine::WaitForSeconds(kHandDelay);
    if (hand.alive()) hand->SetActive(true);
}

void C_LevelController::ActivateHand() {
    canDress = true;
    StartCoroutine("ShowHand");
}

void C_LevelController::DeactivateHand() {
    // Hiding alone is not enough: a wait begun 3 s ago would still show the hand 2 s from now.
    StopCoroutine("ShowHand");
    if (hand.alive()) hand->SetActive(false);
}

void C_LevelController::MoveHand(const engine::Ref<engine::Transform>& point) {
    // If either reference is gone the hand keeps its old place, but the timer below still starts.
    if (hand.alive() && point.alive()) hand->transform()->position(point->position());
    ActivateHand();
}

void C_LevelController::MoveHandOnMask() {
    // The old hint goes first, then the flag is set, then the other piece is checked. Costume
    // first: maskDressed is false, so the hand moves to the mask. When the mask follows,
    // costumeDressed is true and the hand stays hidden.
    DeactivateHand();
    costumeDressed = true;
    if (!maskDressed) MoveHand(pointToHandInMask);
}

void C_LevelController::MoveHandOnCostume() {
    DeactivateHand();
    maskDressed = true;
    if (!costumeDressed) MoveHand(pointToHandInCostume);
}

void C_LevelController::HideTube() {
    DeactivateHand();
    if (mainTube.alive()) mainTube->SetActive(false);
}

void C_LevelController::ShowTube() {
    if (mainTube.alive()) mainTube->SetActive(true);
    LoadNextLevel();
}

void C_LevelController::LoadNextLevel() {
    // Ends a pending ShowHand before the scene is left.
    StopAllCoroutines();
    C_Game_Controller* gc = C_Game_Controller::Instance();
    if (!gc) return;
    if (auto next = NextLevel(gc->currentHero)) KWB::SceneLoader::SwitchToScene(*next, -1);
}
