#pragma once

/// Registers the levels' types and, first, the game's (an engine init hook; once per engine start).
void RegisterLevelTypes();
