/*
 * Draws random phrase names from two fixed lists and asks the audio controller whether a name from
 * either list is sounding. The two counters are plain shared state, set back to 0 by the static
 * reset.
 */
#include "game/data/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "framework/audio/AudioControllerBase.h"

// The name uv-gv-23 stands twice, so it has two of the six places in the draw.
const std::vector<std::string> GameController::successPhrase = {"uv-gv-40", "uv-gv-23", "uv-gv-23",
                                                                "uv-gv-18", "uv-gv-25", "uv-gv-28"};
const std::vector<std::string> GameController::failPhrase = {"uv-gv-53", "uv-gv-59", "uv-gv-65", "uv-gv-66",
                                                             "uv-gv-57"};
int GameController::gameType = 0;
int GameController::starsCountMg5 = 0;

namespace {
const bool s_reset =
    engine::StaticReset::Register([] { GameController::gameType = GameController::starsCountMg5 = 0; });

// The list must not be empty. The upper bound passed is the size itself, so the index stays valid
// only because Range leaves that bound out.
std::string Draw(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

bool AnyPlaying(const std::vector<std::string>& list) {
    for (const std::string& name : list) {
        engine::Log::Info(name);
        if (KWB::Audio::AudioControllerBase::IsSoundPlaying(name)) return true;
    }
    return false;
}
} // namespace

std::string GameController::GetRandomSuccsesPhrase() {
    (void)s_reset;
    return Draw(successPhrase);
}

std::string GameController::GetRandomFailPhrase() {
    return Draw(failPhrase);
}

bool GameController::IsSuccsesPhrasePlaying() {
    return AnyPlaying(successPhrase);
}

bool GameController::IsFailsPhrasePlaying() {
    return AnyPlaying(failPhrase);
}
