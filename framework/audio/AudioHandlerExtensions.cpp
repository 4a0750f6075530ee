/*
 * Turns a named stream group into its container through the controller's lookup by number.
 */
#include "framework/audio/AudioHandlerExtensions.h"

#include "framework/audio/AudioControllerBase.h"

namespace KWB::Audio {

AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type) {
    return AudioControllerBase::GetGroup(static_cast<int>(type));
}

} // namespace KWB::Audio
