#pragma once

namespace KWB {

/// Registers the user-interface builder's, the language controls', the dialogue panels' and the overlays'
/// component types (part of KWB::RegisterTypes).
void RegisterPanelTypes();

} // namespace KWB
