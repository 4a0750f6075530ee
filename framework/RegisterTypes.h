#pragma once

namespace KWB {

/// Registers the framework's types, settings assets and start-up hooks (an engine init hook).
void RegisterTypes();

} // namespace KWB
