#pragma once
namespace engine {
/// Registers the engine modules over the core (platform and network, physics, input, rendering, animation,
/// audio, UI): their component types, resource loaders and frame work. The executable and the tests add it to
/// Engine's start-up with Engine::AddInitHook(RegisterModules).
void RegisterModules();
} // namespace engine
