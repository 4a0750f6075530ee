#pragma once

namespace engine {

/// Registers input's frame callbacks: applying fed events (FrameStage::Input) and the two gesture layers
/// (FrameStage::PointerEvents).
void RegisterInputTypes();

} // namespace engine
