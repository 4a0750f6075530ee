#pragma once
// The rate-me dialog's text and voice line in one language.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace RateMePlugin {

struct LocalisedData {
    std::shared_ptr<engine::AudioClip> audio;
    std::string txt;

    /// "[audio = <clip name or null>], [txt = <txt>]".
    std::string ToString() const {
        return "[audio = " + (audio ? audio->name() : "null") + "], [txt = " + txt + "]";
    }
};

} // namespace RateMePlugin
