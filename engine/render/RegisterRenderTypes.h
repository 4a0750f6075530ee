#pragma once

namespace engine {

/// Registers the render components, the picture, sprite and font loaders and the drawing frame callbacks.
void RegisterRenderTypes();

} // namespace engine
