#pragma once

/// Registers the levels' types (an engine init hook, after the game's).
void RegisterLevelTypes();
