#pragma once

/// The game's registration list: the framework's, then the game's types. Once per engine start (an engine
/// init hook).
void RegisterGameTypes();
