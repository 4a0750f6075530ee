#pragma once

/// Registers the toolkit's scene components (part of RegisterGameTypes).
void RegisterToolkitTypes();
