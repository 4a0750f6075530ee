#pragma once
// Waits while a stream's source plays or holds a play position (a paused source keeps waiting). While its
// group follows the time scale it keeps the source's pitch on the game time scale. A source that is gone ends
// the wait.
#include "engine/core/IEnumerator.h"

#include <memory>

namespace KWB::Audio {

class AudioStream;

class WaitForEndAudio : public engine::CustomYieldInstruction {
public:
    explicit WaitForEndAudio(std::weak_ptr<AudioStream> stream_) : stream(std::move(stream_)) {}
    bool keepWaiting() const override;
    /// The test for one stream (also used by the streams' end watch).
    static bool KeepWaiting(AudioStream& stream);

    std::weak_ptr<AudioStream> stream;
};

} // namespace KWB::Audio
