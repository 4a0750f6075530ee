/*
 * Drives the training as a chain of events: the end of one voice line or a static event from the
 * spikes, hero or vines starts the next stage. Spikes and vines come from InvokeRepeating, and
 * CancelInvoke ends the running stage before another begins. Both ways to the end, a third tie or
 * a vine breaking on the aura, meet in FinalStep, which lets only the first one through.
 */
#include "fights/training/FlowerSceneTraining.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/ShotKinds.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

#include <array>
#include <utility>

namespace {

using Audio = KWB::Audio::AudioControllerBase;
using Handler = engine::Delegate<void()>;
using Self = FlowerSceneTraining;

/// The three spike throws: a push up, then one towards the hero (forces of one physics step).
const std::array<std::pair<engine::Vector2, engine::Vector2>, 3> kThrows{{
    {{0, 100}, {-1200, 0}},
    {{0, 700}, {-900, 0}},
    {{0, 50}, {-900, -270}},
}};

} // namespace

void FlowerSceneTraining::Listen(bool on) {
    // One table serves both directions, so an event added here is subscribed and unsubscribed
    // alike. Removal builds a new Handler from the same object and method, and has to match the
    // one added before.
    const std::pair<engine::Event<>*, void (Self::*)()> subs[] = {
        {&C_Spike_fight::ShotInSpike, &Self::OnShotInSpike},
        {&AHeroFight::WebInHero, &Self::OnWebInHero},
        {&AHeroFight::WebFreeOutHero, &Self::OnWebFreeOutHero},
        {&AHeroFight::AuraActive, &Self::OnAuraActive},
        {&AHeroFight::AuraDisactive, &Self::OnAuraDisactive},
        {&C_StripMove::ShotInAura, &Self::OnShotInAura},
    };
    for (auto& [event, method] : subs) {
        if (on)
            *event += Handler(this, method);
        else
            *event -= Handler(this, method);
    }
}

void FlowerSceneTraining::OnEnable() {
    Listen(true);
}

void FlowerSceneTraining::OnDisable() {
    Listen(false);
}

void FlowerSceneTraining::Start() {
    // A fight left mid-stream or with the aura held must not block the training's taps and aura.
    Fight_Controller::isStreamActive = false;
    Fight_Controller::isAuraActive = false;
    if (BossAnim) BossAnim->SetBool("Stop", true);
    engine::Ref<Self> self(this);
    // The second line starts from the first one's completion and the spikes from the second's, so
    // nothing is thrown while the child is still listening. Each callback tests self, as the scene
    // may have been left meanwhile.
    Audio::PlayVoice("gv - 31", 1, false).OnComplete(Handler([self] {
        if (!self) return;
        Audio::StopSound("gv - 31");
        Audio::PlayVoice("gv - 32", 1, false).OnComplete(Handler([self] {
            if (self) self->GoSpikeInvoke();
        }));
    }));
}

int FlowerSceneTraining::GoSpikeInvoke() {
    // The string has to equal the method's registered name; the same goes for GoStrip below.
    InvokeRepeating("GoSpike", 0, 1);
    return 1;
}

int FlowerSceneTraining::GoStripInvoke() {
    InvokeRepeating("GoStrip", 0, 10);
    return 3;
}

void FlowerSceneTraining::GoSpike() {
    KWB::AudioController::PlaySound("sliz 3", KWB::StreamGroup::FX, 1, false);
    if (BossAnim) BossAnim->SetTrigger("Shot");
    if (!spikeTemplate || !start_pos) return;
    // The template's name is the pool key, and the pool may answer null, in which case this throw
    // is skipped.
    engine::GameObject* spike = PoolManager::GetObject(spikeTemplate->name(), start_pos->position());
    if (!spike) return;
    bullet = spike;
    auto* body = spike->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // The index has to stay within 0 to 2. Index 1, for example, gives (0, 700) and (-900, 0),
    // together a push of (-900, 700).
    const auto& [up, side] = kThrows[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    // A pooled spike keeps the velocity it had when it went back: each throw starts from rest.
    body->velocity({0, 0});
    body->AddForce(up);
    body->AddForce(side);
}

void FlowerSceneTraining::GoStrip() {
    KWB::AudioController::PlaySound("polzet", KWB::StreamGroup::FX, 1, true);
    if (!strip) return;
    engine::Transform* at = strip->transform();
    engine::GameObject* vine = Instantiate(strip.get(), at->position(), at->rotation());
    if (!vine) return;
    vine->SetActive(true);
    currentStrip = vine;
}

void FlowerSceneTraining::OnShotInSpike() {
    // Ends the spikes before the vines start, as both repeat on this same component.
    CancelInvoke();
    GoStripInvoke();
}

void FlowerSceneTraining::OnWebInHero() {
    CancelInvoke();
    // Ties 1 and 2 only stop the vines and play the hint; the third one ends the training.
    if (++countBraided == 3) FinalStep();
    Audio::StopSound("gv - 50");
    Audio::PlayVoice("gv - 49", 1, false);
}

void FlowerSceneTraining::OnWebFreeOutHero() {
    Audio::StopSound("gv - 49");
    // From here the child can raise the aura, whose event sends the next vine through
    // OnAuraActive.
    if (auraButton) auraButton->SetActive(true);
    Audio::PlayVoice("gv - 50", 1, false);
}

void FlowerSceneTraining::OnAuraActive() {
    GoStrip();
}

void FlowerSceneTraining::OnAuraDisactive() {
    CancelInvoke();
}

void FlowerSceneTraining::OnShotInAura() {
    // Drops this one subscription at the first hit, so further vines breaking on the aura do not
    // call it again.
    C_StripMove::ShotInAura -= Handler(this, &Self::OnShotInAura);
    FinalStep();
}

void FlowerSceneTraining::FinalStep() {
    // Reached once: a vine breaking on the aura after the third tie changes nothing.
    if (m_finished) return;
    m_finished = true;
    // Either hint may still be playing, depending on which way led here, so both are stopped
    // before the closing line.
    Audio::StopSound("gv - 50");
    Audio::StopSound("gv - 49");
    // The scene changes only when this line has ended. The callback captures nothing, so it does
    // not depend on this object still existing.
    Audio::Play("gv - 34")
        .Group(static_cast<int>(KWB::StreamGroup::VOICE))
        .Intervals({0, 0.3f})
        .OnComplete(KWB::Audio::AudioHandler::Action(
            [] { KWB::SceneLoader::SwitchToScene(KWB::Scenes::Fight_Flower); }))
        .Start();
    // Set at once, without waiting for the voice line or the scene change.
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->trainPlaygroundDone = true;
}

// The tag is ignored: each collision gives the same vibration of 30.
void FlowerSceneTraining::CheckCollision(const std::string&) {
    KWB::Vibration::Vibrate(30);
}

void FlowerSceneTraining::OnCollisionEnter2D(engine::Collision2D& collision) {
    CheckCollision(collision.gameObject ? collision.gameObject->tag() : std::string());
}
