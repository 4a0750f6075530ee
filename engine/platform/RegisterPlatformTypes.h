#pragma once
namespace engine {
/// Registers the platform's and the network's frame work: application events, the log-message queue, request
/// polling, and the quality levels of the project (called from RegisterModules).
void RegisterPlatformTypes();
} // namespace engine
