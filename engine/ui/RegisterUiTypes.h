#pragma once

namespace engine {

/// Registers the UI toolkit's types, the RectTransform factory and the canvas and event-system frame work.
void RegisterUiTypes();

} // namespace engine
