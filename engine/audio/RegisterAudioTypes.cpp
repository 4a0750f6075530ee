#include "engine/audio/RegisterAudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterClipResources() {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"},
                                         [](const std::filesystem::path& f, const std::string&) {
                                             return AudioClip::Open(f, f.stem().string());
                                         });
    // A scene's sounds are decoded on worker threads while it loads, so each plays at once; a play that
    // comes first waits for its clip's decode (or does it).
    Resources::RegisterPreload<AudioClip>([](AudioClip& c) { c.PreloadInBackground(); },
                                          [] { AudioClip::WaitForBackgroundLoads(); });
}

void RegisterAudioTypes() {
    for (const auto& name : ProjectSettings::mixerGroups())
        AudioMixerGroup::Define(name);

    RegisterClipResources();

    using S = AudioSource;
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Property<std::shared_ptr<AudioClip>>("clip", &S::clip, &S::clip)
        .Property<float>("volume", &S::volume, &S::volume)
        .Property<float>("pitch", &S::pitch, &S::pitch)
        .Property<bool>("loop", &S::loop, &S::loop)
        .Property<bool>("mute", &S::mute, &S::mute)
        .Property<bool>("playOnAwake", &S::playOnAwake, &S::playOnAwake)
        .Property<bool>("ignoreListenerPause", &S::ignoreListenerPause, &S::ignoreListenerPause)
        .Property<bool>("ignoreListenerVolume", &S::ignoreListenerVolume, &S::ignoreListenerVolume)
        .Property<std::shared_ptr<AudioMixerGroup>>("outputAudioMixerGroup", &S::outputAudioMixerGroup,
                                                    &S::outputAudioMixerGroup)
        .Method("Play", &S::Play)
        .Method("Stop", &S::Stop)
        .Method("Pause", &S::Pause)
        .Method("UnPause", &S::UnPause);
    TypeRegistry::Component<AudioListener>("AudioListener").Base<Behaviour>();

    // Sources move on with unscaled time: neither the time scale nor a game pause holds them.
    Engine::AddFrameCallback(FrameStage::Audio, [] {
        AudioMixer::Instance().Frame(static_cast<double>(Time::unscaledDeltaTime()));
    });
}

} // namespace engine
