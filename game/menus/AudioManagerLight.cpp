/*
 * Plays voice and effect clips through the shared audio controller and uses the time left of each
 * play to schedule StopSound. StopSound goes by the names in currentAudio, which PlaySequence
 * leaves alone, so its callers set it.
 */
#include "game/menus/AudioManagerLight.h"

#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"

float AudioManagerLight::PlaySequence(std::vector<Clip> clips) {
    std::vector<std::string> names;
    // Null clips are skipped; the sequence is made of names.
    for (const auto& c : clips)
        if (c) names.push_back(c->name());
    const float left = KWB::AudioController::PlaySound(names, KWB::StreamGroup::VOICE).TimeLeft();
    Invoke("StopSound", left);
    return left;
}

float AudioManagerLight::PlayAllPhrases(const std::vector<Clip>& clips) {
    const float left = PlaySequence(clips);
    currentAudio = clips;
    return left;
}

void AudioManagerLight::EndPhrase(const std::vector<Clip>& clips, bool isHappy) {
    auto all = clips;
    if (isHappy && !randomPhrases.empty())
        all.push_back(
            randomPhrases[static_cast<std::size_t>(engine::Random::Range(0, int(randomPhrases.size())))]);
    PlaySequence(all);
    currentAudio = clips;
}

void AudioManagerLight::PlayHappyPhrase() {
    // One phrase blocks the next until two seconds after its end: a 3-second clip keeps the flag
    // false for 5 seconds. The empty check also protects the random index below.
    if (!isAbleToPlay || randomPhrases.empty()) return;
    isAbleToPlay = false;
    const Clip clip =
        randomPhrases[static_cast<std::size_t>(engine::Random::Range(0, int(randomPhrases.size())))];
    const float left = KWB::AudioController::PlaySound(clip, KWB::StreamGroup::FX, 1, false).TimeLeft();
    currentAudio = {clip};
    Invoke("StopSound", left);
    engine::Ref<AudioManagerLight> self(this);
    GameTweens::DelayedCall(
        left + 2,
        [self] {
            // The delayed call may outlive this component, hence the check.
            if (self.alive()) self->isAbleToPlay = true;
        },
        true);
}

void AudioManagerLight::StopSound() {
    for (const auto& c : currentAudio)
        if (c) KWB::Audio::AudioControllerBase::StopSound(c->name());
}
