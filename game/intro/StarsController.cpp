/*
 * Mirrors the game state's star list in a row of slots and flies a star to the next free one.
 * CheckFilledStars comes first, because the search in GetNextFreeStaticStar reads the ExistStar
 * flags it copies. That search must in turn run before DetermainationMovedStar, which needs the
 * slot it reserves. When a flight ends, StarsMove raises a static event, and an enabled controller
 * answers by comparing the list's length with the number of slots.
 */
#include "game/intro/StarsController.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

#include <algorithm>

engine::Event<> StarsMove::s_starInPosition;
const bool StarsMove::s_reset = engine::StaticReset::Register([] { s_starInPosition.Clear(); });
engine::Event<> StarsController::s_allStarsInPosition;
const bool StarsController::s_reset = engine::StaticReset::Register([] { s_allStarsInPosition.Clear(); });

void StarsMove::MoveStar(engine::Transform* destination) {
    transf = transform();
    shine = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
    if (shine) shine->SetActive(true);
    // Without a destination the star stays where it is with its shine on, and no landing is
    // reported.
    if (!destination) return;
    engine::Ref<StarsMove> self(this);
    // The target is a local position, so it matches the slot only if the star's parent and the
    // slot's parent share the same local space.
    GameTweens::Join(engine::tween::MoveLocal(transform(), destination->localPosition(), 1.0f))
        .OnComplete([self] {
            // The star can be destroyed during the one-second flight; then nothing is touched and
            // no landing is raised.
            if (!self) return;
            if (self->shine) self->shine->SetActive(false);
            self->gameObject()->SetActive(false);
            // Raised last, so listeners find the star already hidden.
            s_starInPosition.Raise();
        });
}

void StarsController::OnEnable() {
    StarsMove::StarInPosition().Add({this, &StarsController::CheckCountFilledStars});
}

void StarsController::OnDisable() {
    // The event is static and outlives this component, so the same target and method pair added in
    // OnEnable must be removed here.
    StarsMove::StarInPosition().Remove({this, &StarsController::CheckCountFilledStars});
}

void StarsController::CheckFilledStars() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) return;
    // The lists may differ in length: with 3 statuses and 5 slots only the first 3 flags are
    // written, and the other two keep their value.
    const std::size_t n = std::min(game->starsStatuses.size(), staticStars.size());
    for (std::size_t i = 0; i < n; ++i)
        if (auto* slot = staticStars[i].get())
            if (auto* taker = slot->GetComponent<StarsTaker>()) taker->ExistStar = game->starsStatuses[i];
    for (auto& ref : staticStars) {
        auto* slot = ref.get();
        if (!slot) continue;
        auto* taker = slot->GetComponent<StarsTaker>();
        if (!taker || !taker->ExistStar || slot->transform()->childCount() == 0) continue;
        if (auto* r = slot->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>())
            r->enabled(true);
    }
}

void StarsController::GetNextFreeStaticStar() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    for (auto& ref : staticStars) {
        auto* slot = ref.get();
        auto* taker = slot ? slot->GetComponent<StarsTaker>() : nullptr;
        if (!taker || taker->ExistStar) continue;
        currentStaticStar = slot;
        if (game) {
            // The list grows at reservation, before the flight, while the slot's own ExistStar
            // stays false until CheckFilledStars copies it.
            game->starsStatuses.push_back(true);
            // The reserved star is saved at once, so it is not lost when the run ends before the next save.
            game->SavePlayerPrefs();
        }
        return;
    }
}

bool StarsController::DetermainationMovedStar() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) {
        engine::Log::Error("C_Game_Controller.Instance empty");
        return false;
    }
    // The match is by text, so a star object's name must equal the enumerator's name exactly.
    const auto heroName = engine::EnumName(game->currentHero);
    bool flies = false;
    for (auto& ref : movedStars) {
        auto* star = ref.get();
        if (!star || star->name() != heroName) continue;
        if (auto* slot = currentStaticStar.get()) {
            currentMovedStar = star;
            star->SetActive(true);
            // Reparenting comes before MoveStar, which tweens in the space of the new parent.
            if (auto* parent = parentToStar.get()) star->transform()->SetParent(parent->transform());
            if (auto* move = star->GetComponent<StarsMove>()) {
                move->MoveStar(slot->transform());
                flies = true;
            }
        } else {
            engine::Log::Error("AllStarsFilled!!!!!");
        }
    }
    return flies;
}

void StarsController::CheckCountFilledStars() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    // Entries are counted, not landings. The last star's entry was added at its reservation, so
    // the sizes already agree when it lands.
    if (!game || game->starsStatuses.size() != C_Game_Controller::kStarSlots) return;
    // Set before the event, so listeners already see the level as activated.
    game->levelActivated = true;
    s_allStarsInPosition.Raise();
}

void ScooreTouch::OnRayTapped() {
    if (ScoreAnim) ScoreAnim->SetTrigger("Touch");
}

void ScooreTouch::ScoreAnimation() {
    if (ScoreAnim) ScoreAnim->SetTrigger("Activ");
}
