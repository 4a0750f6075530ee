#pragma once
// Plays a list of clips on one stream with a pause before each clip (and one after the last), a number of
// times: repeats 0 or 1 once, n of 2 or more n times, a negative count without end. Runs on the
// application-lifetime routine host; completes the stream after the last pass.
#include "engine/audio/AudioClip.h"
#include "engine/core/IEnumerator.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace KWB::Audio {

class AudioHandler;
class AudioStream;

class AudioSequenceStream : public engine::IEnumerator {
public:
    AudioSequenceStream(const std::shared_ptr<AudioStream>& stream, const AudioHandler& handler);

    std::weak_ptr<AudioStream> stream;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<float> intervals;
    float length = 0;
    int repeats = 0;
    int index = 0;
    bool delayNow = true;

    bool MoveNext() override;
    engine::Yield Current() const override { return m_current; }

    /// Seconds played of the current pass.
    float Elapsed() const;
    /// The routine running this sequence (set by the stream).
    engine::Coroutine routine;

private:
    float clock() const;
    engine::Yield m_current;
    float m_done = 0;       ///< finished pauses and clips of this pass
    float m_pieceStart = 0; ///< clock at the start of the pause now waited
    bool m_inPause = false;
    float m_clipPitch = 1;
};

} // namespace KWB::Audio
