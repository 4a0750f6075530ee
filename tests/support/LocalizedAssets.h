#pragma once
// A small assets folder for localization and audio tests: one scene "A", the project settings given as JSON
// and silent WAV clips of given lengths under Resources/ (e.g. "Sounds/NonLanguage/hit" = 0.25 s).
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineFixture.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace kwbtest {

/// WAV bytes of `seconds` of 16-bit mono silence at `rate` Hz.
inline std::string SilentWav(double seconds, int rate = 8000) {
    const auto frames = static_cast<std::uint32_t>(std::llround(seconds * rate));
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(frames * 2, 4);
    out.append(frames * 2, '\0');
    return out;
}

class LocalizedAssetsFixture : public engine::testing::EngineFixture {
protected:
    /// Writes the assets (the build list "InitScene", "A", "B"), restarts the engine over them and loads
    /// `first`.
    void Boot(const std::string& settings, const std::map<std::string, double>& clips,
              engine::SystemLanguage device = engine::SystemLanguage::English,
              const std::map<std::string, std::string>& texts = {}, const std::string& first = "A") {
        makeAssets({"InitScene", "A", "B"});
        writeFile("assets/scenes/InitScene.json", R"({"objects":[{"name":"Root"}]})");
        writeFile("assets/scenes/A.json", R"({"objects":[{"name":"Thing"}]})");
        writeFile("assets/scenes/B.json", R"({"objects":[{"name":"Other"}]})");
        writeFile("assets/Resources/ProjectSettings.json", settings);
        for (const auto& [path, seconds] : clips)
            writeFile("assets/Resources/" + path + ".wav", SilentWav(seconds));
        for (const auto& [path, text] : texts)
            writeFile("assets/Resources/" + path, text);
        RestartWith(tempDir() / "assets");
        engine::Application::systemLanguage(device);
        engine::SceneManager::LoadFirstScene(first);
    }
};

} // namespace kwbtest
