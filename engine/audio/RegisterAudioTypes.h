#pragma once
namespace engine {
/// Registers the audio components and their fields, the clip loader (through AudioClip's decoder), the mixer
/// groups named in project data, and the per-frame audio step (called on every engine start).
void RegisterAudioTypes();
} // namespace engine
