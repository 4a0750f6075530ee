#pragma once
namespace engine {
/// Registers the engine modules over the core (platform and network, physics, input, rendering, animation,
/// audio, UI): their component types, resource loaders and frame work. Once per engine start however often it
/// is called; the lists of the layers above call it first, and engine tests add it with
/// Engine::AddInitHook(RegisterModules).
void RegisterModules();
} // namespace engine
