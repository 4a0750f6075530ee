#pragma once
// A light voice-phrase player: phrase lists as one voice sequence, a happy phrase at most one at a time, and
// a stop of what the last play started. An empty happy-phrase pool plays nothing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

class AudioManagerLight : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    std::vector<Clip> startPhrases;
    std::vector<Clip> winPhrases;
    std::vector<Clip> losePhrase;
    std::vector<Clip> randomPhrases;
    std::vector<Clip> currentAudio;
    bool isAbleToPlay = false;

    void Win() {}
    void Lose() {}
    /// Plays the clips as one sequence on VOICE; answers its seconds left.
    float PlayAllPhrases(const std::vector<Clip>& clips);
    void EndPhrase(const std::vector<Clip>& clips, bool isHappy);
    void NewStagePhrase() { PlayAllPhrases(winPhrases); }
    void PlayHappyPhrase();
    void StopSound();

protected:
    void Start() override { isAbleToPlay = true; }

private:
    float PlaySequence(std::vector<Clip> clips);
};
