#pragma once
namespace engine {
/// Registers the core's component types and resource loaders (called by Engine::Init).
void RegisterTypes();
} // namespace engine
