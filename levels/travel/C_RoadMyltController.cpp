/*
 * Stages the cut-scene as a chain of delayed steps. Start places the vehicle and a copy of the
 * monster, then ending picks a branch from the current hero and the two end flags, and the steps
 * book one another through after. Each branch finishes in DelayLoadNextLevel, which reveals the
 * continue button once the voice stops. The steps share Hero, Boss and Trash, while the game
 * controller's isRoadMylt is raised in Awake and lowered in LoadNextLevel.
 */
#include "levels/travel/C_RoadMyltController.h"

#include "engine/core/Object.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/SceneLoader.h"
#include "game/menus/ResultPanel.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/travel/AHeroRoadController.h"
#include "levels/travel/TravelNames.h"

using Self = C_RoadMyltController;
using Audio = KWB::Audio::AudioControllerBase;

namespace {

C_Game_Controller* Game() {
    return C_Game_Controller::Instance();
}

void Show(engine::GameObject* g, engine::Transform* parent) {
    if (!g) return;
    g->SetActive(true);
    g->transform()->SetParent(parent, true);
}

} // namespace

void C_RoadMyltController::Awake() {
    if (C_Game_Controller* g = Game()) g->isRoadMylt = true;
}

void C_RoadMyltController::OnEnable() {
    // Leaving for the intro kills the game's tweens, so a pending step does not fire on the way
    // out. OnDisable removes the handler by naming the same object and method, so the two must
    // change together.
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed() +=
        engine::Delegate<void()>(this, &Self::clearTweens);
}

void C_RoadMyltController::OnDisable() {
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed() -=
        engine::Delegate<void()>(this, &Self::clearTweens);
}

void C_RoadMyltController::clearTweens() {
    GameTweens::KillAll();
}

void C_RoadMyltController::Start() {
    C_Game_Controller* g = Game();
    const Heroes hero = g ? g->currentHero : Heroes::SuperGorva;
    if (engine::GameObject* v = travel::Named(Heroes_, std::string(engine::EnumName(hero)))) {
        v->SetActive(true);
        Hero = v;
    }
    const Bosses boss = g ? g->currentBoss : Bosses::LavaMonster;
    // The vehicles are scene objects that are merely switched on, while a monster is a template
    // and has to be copied first.
    if (engine::GameObject* t = travel::Named(Bosses_, std::string(engine::EnumName(boss)))) {
        engine::GameObject* b = engine::Object::Instantiate(t, bossStartParent.get(), false);
        b->transform()->localPosition({17, -1.2f, 0});
        Boss = b;
    }
    // Must come last: for SuperGorva the jump runs inside this call and already needs Hero.
    ending();
}

AHeroRoadController* C_RoadMyltController::vehicle() const {
    return Hero ? Hero->GetComponent<AHeroRoadController>() : nullptr;
}

void C_RoadMyltController::after(float delay, void (C_RoadMyltController::*step)()) {
    GameTweens::DelayedCall(delay, this, step).WithTarget(gameObject());
}

// Fuel wins when both flags are set. Fuel, counted from Start: SuperGorva jumps at 0 s, the
// monster shows at 5 s and the attack comes at 8 s; the other flyers do the same 1 s later, at 1,
// 6 and 9 s, with the double's attack. Time: monster at 0 s, attack at 3 s, voice at 4 s.
void C_RoadMyltController::ending() {
    C_Game_Controller* g = Game();
    const Heroes hero = g ? g->currentHero : Heroes::GorvaBetman;
    const bool flying =
        hero == Heroes::SuperGorva || hero == Heroes::SpiderGorva || hero == Heroes::IronGorva;
    if (g && flying && g->fuelEnd) {
        if (hero == Heroes::SuperGorva)
            jumpStep();
        else
            after(1, &Self::jumpStep);
    } else if (g && flying && g->timelEnd) {
        ShowBossInPos();
        after(3, &Self::timeAttackStep);
    } else {
        // No ending to play: the closing voice and the continue button all the same.
        DelayLoadNextLevel();
    }
}

void C_RoadMyltController::jumpStep() {
    Jump();
    after(5, &Self::ShowBoss);
}

void C_RoadMyltController::ShowBoss() {
    Show(Boss.get(), bossParent.get());
    Show(Trash.get(), bossParent.get());
    C_Game_Controller* g = Game();
    after(3, g && g->currentHero == Heroes::SuperGorva ? &Self::attackStep : &Self::dublerAttackStep);
}

void C_RoadMyltController::ShowBossInPos() {
    Show(Boss.get(), bossParent.get());
    Show(Trash.get(), bossParent.get());
    if (PlaygroundController* p = PlaygroundController::Instance()) p->SpeadSlowForRoadMylt();
}

void C_RoadMyltController::Jump() {
    if (PlaygroundController* p = PlaygroundController::Instance()) p->StopForRoadMylt();
    if (AHeroRoadController* v = vehicle()) v->Jump(bossParent.get());
}

void C_RoadMyltController::RunDubler() {
    if (AHeroRoadController* v = vehicle()) v->RunDubler(bossParent.get());
}

void C_RoadMyltController::attackStep() {
    if (AHeroRoadController* v = vehicle()) v->Atack();
    DelayLoadNextLevel();
}

void C_RoadMyltController::dublerAttackStep() {
    if (AHeroRoadController* v = vehicle()) v->AtackDubler();
    DelayLoadNextLevel();
}

void C_RoadMyltController::timeAttackStep() {
    if (AHeroRoadController* v = vehicle()) v->Atack();
    after(1, &Self::DelayLoadNextLevel);
}

void C_RoadMyltController::DelayLoadNextLevel() {
    // The voice can outlast this object, so the callback holds a Ref and checks it before touching
    // the button.
    engine::Ref<Self> self(this);
    Audio::PlayVoice("gv - 48", 1, false).OnStop(engine::Delegate<void()>([self] {
        if (self && self->continue_button) self->continue_button->SetActive(true);
    }));
}

void C_RoadMyltController::LoadNextLevel() {
    C_Game_Controller* g = Game();
    if (g) g->isRoadMylt = false;
    Audio::ReleaseLeaveMusic();
    // The music is released even without a game controller, but then there is no current monster
    // to choose a city from.
    if (!g) return;
    const KWB::Scenes scene = CitySceneOf(g->currentBoss);
    if (scene != KWB::Scenes::None) KWB::SceneLoader::SwitchToScene(scene, -1, engine::LoadSceneMode::Single);
}
