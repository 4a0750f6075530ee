#pragma once
// Where the game keeps its files: the persistent data folder and the temporary cache.
// Defaults: $XDG_DATA_HOME/gorva (else ~/.local/share/gorva) and $XDG_CACHE_HOME/gorva (else ~/.cache/gorva).
// EngineConfig::dataDir (the --data-dir option) puts both under one folder: dir/data and dir/cache;
// SetDataRoot does the same without an engine (tests).
#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
    /// The persistent data folder (made on first use).
    static std::filesystem::path persistentDataPath();
    /// The temporary cache folder (made on first use).
    static std::filesystem::path temporaryCachePath();
    /// Puts both folders under `dir` (over the engine's dataDir); an empty path returns to the engine's.
    static void SetDataRoot(const std::filesystem::path& dir);
};

} // namespace engine
