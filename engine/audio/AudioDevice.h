#pragma once
// Where the mix goes. A device either pulls the mix on its own thread (a sound card) or, when silent, moves
// the sources on by each frame's unscaled time so that playing state and positions behave as on a speaker.
namespace engine {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Called once per engine frame with the unscaled frame time.
    virtual void Frame(AudioMixer& mixer, double unscaledDelta) = 0;
    /// Output rate in Hz and channel count.
    virtual int sampleRate() const = 0;
    /// Output channels (1 or 2).
    virtual int channels() const = 0;
    /// Short name for log lines ("silent", "sdl:pulseaudio").
    virtual const char* name() const = 0;
};

} // namespace engine
