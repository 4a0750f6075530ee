#pragma once

namespace KWB::ADS {

/// The ads kit's registration list: the framework's, then the kit's types, settings assets and start-up
/// hooks. Once per engine start (an engine init hook).
void RegisterTypes();

} // namespace KWB::ADS
