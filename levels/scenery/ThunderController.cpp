/*
 * Enabling the object plays each bolt at a random x; after that SpawnThunder decides by chance
 * whether to strike, flashes the light and replays a bolt through place, which ignores missing or
 * out-of-range bolts.
 */
#include "levels/scenery/ThunderController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ComponentTweens.h"
#include "engine/core/Random.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/GameTweens.h"

void ThunderController::place(std::size_t i) {
    if (i >= Thunderbolts.size() || !Thunderbolts[i]) return;
    const float x = engine::Random::Range(KWB::GetScreen::left() + 2, KWB::GetScreen::right() - 2);
    Thunderbolts[i]->transform()->localPosition({x, 0, 0});
    Thunderbolts[i]->Play();
}

void ThunderController::OnEnable() {
    for (std::size_t i = 0; i < Thunderbolts.size(); ++i)
        place(i);
}

void ThunderController::ActivateThunder(bool param, float chance) {
    if (auto* a = GetComponent<engine::Animator>()) a->enabled(param);
    ThunderChance = chance;
}

void ThunderController::SpawnThunder() {
    if (!(engine::Random::value() < ThunderChance) || Thunderbolts.empty()) return;
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Thunderbolts.size())));
    if (GeneralLight) {
        // Read before the tween starts, so that its second half can return to this value; two
        // loops of 0.2 s make 0.4 s.
        const float was = GeneralLight->intensity();
        auto flash = GameTweens::NewSequence();
        flash.Append(engine::tween::Intensity(GeneralLight.get(), 0.5f, 0.1f))
            .Append(engine::tween::Intensity(GeneralLight.get(), was, 0.1f))
            .WithLoops(2);
    }
    place(index);
    // At ThunderChance 0.2 a second bolt follows about one strike in ten; with a single bolt,
    // index 1 is out of range and place skips it.
    if (engine::Random::value() < ThunderChance * 0.5f) place((index + 1) % 2);
}
