#pragma once

namespace KWB {

/// The framework's registration list: the engine modules', then the framework's types, settings assets and
/// start-up hooks. Once per engine start (an engine init hook; the lists above call it first).
void RegisterTypes();

} // namespace KWB
