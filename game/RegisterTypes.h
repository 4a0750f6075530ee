#pragma once

/// Registers the game's types (an engine init hook, after the framework's).
void RegisterGameTypes();
