#pragma once

/// Registers the demonstration and debug components.
void RegisterDemoTypes();
