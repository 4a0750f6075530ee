#pragma once
// The scene loader. Until transitions exist, no transition is ever running.
namespace KWB {

class SceneLoaderBase {
public:
    /// Whether a scene transition is running.
    static bool IsLoadingLevel() { return false; }
};

} // namespace KWB
