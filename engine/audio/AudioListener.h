#pragma once
// The ears of the scene. Its global volume and pause apply to every source (see AudioSource's ignore flags);
// the component itself only marks where the listener sits.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    /// Global volume 0..1 over every source.
    static float volume();
    static void volume(float v);
    /// Holds every source that does not ignore the listener pause where it is; false resumes them.
    static bool pause();
    static void pause(bool p);
};

} // namespace engine
