#pragma once
namespace engine {
/// Registers the engine's component types, resource loaders and frame work (called by Engine::Init).
void RegisterTypes();
} // namespace engine
