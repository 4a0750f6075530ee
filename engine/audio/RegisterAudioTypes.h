#pragma once
namespace engine {
/// Registers the audio components and their fields, the clip loader (through AudioClip's decoder), the mixer
/// groups named in project data, and the per-frame audio step (called on every engine start).
void RegisterAudioTypes();
/// Registers the clip loader of Resources (".wav", ".ogg" through AudioClip::Open) and its preload: a scene's
/// clips are made ready on worker threads while it loads.
void RegisterClipResources();
} // namespace engine
