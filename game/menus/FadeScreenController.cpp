/*
 * Draws a logo index that differs from the one stored in the game state, then stores the new one
 * there for the next draw.
 */
#include "game/menus/FadeScreenController.h"

#include "engine/core/Random.h"
#include "game/flow/C_Game_Controller.h"

void FadeScreenController::ChangeLogo() {
    const int count = static_cast<int>(logoVariants.size());
    if (count == 0) return;
    auto* game = C_Game_Controller::Instance();
    const int last = game ? game->lastIndexLogo : 0;
    int i = 0;
    if (count >= 2) {
        // A draw over the others: uniform, and never the last one.
        const int lastInRange = last >= 0 && last < count ? last : -1;
        i = engine::Random::Range(0, lastInRange < 0 ? count : count - 1);
        // Closes the gap left by the last index: with 4 pictures and last 2, draws 0 and 1 stay
        // and 2 becomes 3.
        if (lastInRange >= 0 && i >= lastInRange) ++i;
    }
    index = i;
    if (game) game->lastIndexLogo = i;
    if (logo.alive()) logo->sprite(logoVariants[static_cast<std::size_t>(i)]);
}
