// Preferences: the bytes as the saved preferences file, read, changed and saved again.
#include "FuzzSupport.h"

#include "engine/platform/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The engine starts first because the path of the preferences file is asked from it.
    fuzz::StartEngine();
    const auto file = engine::PlayerPrefs::file();
    // Clears what the previous input saved, so each run depends on its own bytes.
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    fuzz::Write(file, fuzz::Text(data, size));
    // The file was written after the start, so it must be read again.
    engine::PlayerPrefs::Reload();
    (void)engine::PlayerPrefs::GetInt("stars");
    (void)engine::PlayerPrefs::GetFloat("volume");
    (void)engine::PlayerPrefs::GetString("hero");
    engine::PlayerPrefs::SetInt("stars", 1);
    engine::PlayerPrefs::Save();
    engine::Engine::Shutdown();
    return 0;
}
