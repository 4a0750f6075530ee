/*
 * Copies figures out of scene tables, steps the boss cycle and plays the far-hit sparks. The
 * component that wakes registers itself as the shared instance; while enabled it listens to the
 * far-hit hook, which calls SparkSet. The cycle's index lives in C_Game_Controller, not here.
 */
#include "game/data/GD.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/ObsticleHooks.h"
#include "game/flow/C_Game_Controller.h"

engine::Ref<GD> GD::s_instance;
const bool GD::s_reset = engine::StaticReset::Register([] { s_instance.reset(); });

namespace {

// The first entry of the type decides: if its template is gone the answer is null, even when a
// later entry of the same type still has one.
template <class Entry, class Type> engine::GameObject* CopyFirst(const std::vector<Entry>& table, Type type) {
    for (const Entry& e : table)
        if (e.type == type) return e.Object.alive() ? engine::Object::Instantiate(e.Object.get()) : nullptr;
    return nullptr;
}

} // namespace

void GD::Awake() {
    s_instance = this;
}

void GD::OnEnable() {
    ObsticleHooks::AskFarHit += ObsticleHooks::Callback(this, &GD::SparkSet);
}

void GD::OnDisable() {
    ObsticleHooks::AskFarHit -= ObsticleHooks::Callback(this, &GD::SparkSet);
}

engine::GameObject* GD::GetHero(Powers type) const {
    return CopyFirst(AllHeroes, type);
}

engine::GameObject* GD::GetWinHero(Powers type) const {
    return CopyFirst(AllUIHeroes, type);
}

engine::GameObject* GD::GetFamily(Animal type) const {
    return CopyFirst(AllPersonages, type);
}

GD::Threat GD::GetNewMessage() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) {
        engine::Log::Error("GD: there is no C_Game_Controller; the threat is flower");
        return Threat::flower;
    }
    // With a stored index of 2, the setter is handed 3, currentBoss becomes Bosses value 2 and the
    // answer is Threat::spider.
    const int i = game->IndexBoss();
    game->IndexBoss(i + 1);
    game->currentBoss = static_cast<Bosses>(i);
    return static_cast<Threat>(i);
}

void GD::SparkSet(engine::Vector3 position) {
    if (Spark2transform.alive()) {
        Spark2transform->position(position);
        if (Spark1transform.alive()) Spark1transform->position(position);
    }
    for (engine::ParticleSystem* spark : {Spark1.get(), Spark2.get()})
        if (spark) {
            // A spark still running from an earlier hit starts over.
            if (spark->isPlaying())
                spark->Restart();
            else
                spark->Play();
        }
}
