/*
 * Gives generators outside the CityGenerator family the same street boxes, roar and analytics
 * calls as free functions, plus a ring of explosions. No state is held here: the caller owns the
 * ring and its index, and runs the roar routine.
 */
#include "levels/playground/CityPlacing.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/data/PoolManager.h"
#include "levels/playground/CityGenerator.h"
#include "levels/playground/PlaygroundController.h"

namespace CityPlacing {

std::vector<std::string> Obstacles3D() {
    return {"box3D", "barrel3D", "trash3D", "wood_barrel3D", "gray_box3D"};
}

engine::GameObject* Box3D(const std::vector<std::string>& names, engine::Transform* at,
                          engine::Transform* parent, float z) {
    if (names.empty()) return nullptr;
    if (!at) {
        engine::Log::Warning("CityPlacing: no point for a 3D obstacle");
        return nullptr;
    }
    const auto& name =
        names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    engine::GameObject* box = PoolManager::GetObject(name, at->position());
    if (!box) return nullptr;
    if (parent) box->transform()->SetParent(parent, true);
    // Read after the reparenting, so x and y are already relative to the new parent and only the
    // depth is replaced.
    engine::Vector3 p = box->transform()->localPosition();
    p.z = z;
    box->transform()->localPosition(p);
    return box;
}

// The clip is taken by value because the routine outlives the call and needs its own copy after
// each wait. Without a level controller it assumes 45 s, which gives a roar every 15 s.
engine::Routine Roar(std::string clip) {
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(2, 4)));
    PlaygroundController* level = PlaygroundController::Instance();
    const float interval = CityGenerator::RoarInterval(level ? level->timeforlevel : 45);
    for (;;) {
        KWB::Audio::AudioControllerBase::Play(clip)
            .Volume(1)
            .Group(static_cast<int>(KWB::StreamGroup::FX))
            .Loop(false)
            .Start();
        co_await engine::WaitForSeconds(interval);
    }
}

// An index outside the ring restarts at 0. Switching the object off and on again restarts one
// still showing from an earlier turn, and it is moved while off. An empty slot shows nothing but
// still advances: in a ring of 3, index 2 is followed by 0.
void Explode(const std::vector<engine::Ref<engine::GameObject>>& ring, int& index, engine::Transform* tr,
             float scale) {
    if (ring.empty() || !tr) return;
    if (index < 0 || index >= static_cast<int>(ring.size())) index = 0;
    if (engine::GameObject* boom = ring[static_cast<std::size_t>(index)].get()) {
        boom->SetActive(false);
        boom->transform()->SetParent(tr->parent(), true);
        boom->transform()->position(tr->position());
        boom->transform()->localScale({scale, scale, scale});
        boom->SetActive(true);
    }
    index = (index + 1) % static_cast<int>(ring.size());
}

void Log(const char* level, const char* message) {
    KWB::AnalyticsManager::Log(level, message);
}

} // namespace CityPlacing
