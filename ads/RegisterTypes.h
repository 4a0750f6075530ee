#pragma once

namespace KWB::ADS {

/// Registers the ads kit's types, settings assets and start-up hooks (an engine init hook, after the
/// framework's).
void RegisterTypes();

} // namespace KWB::ADS
