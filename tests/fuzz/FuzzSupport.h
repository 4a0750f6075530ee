#pragma once
// Shared set-up of the fuzz harnesses: one engine over a scratch game folder, the log kept quiet.
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/modules/RegisterModules.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

/// A scratch folder of this process, made once: assets/ (project.json, scenes/, Resources/) and data/.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "gorva-fuzz-XXXXXX").string();
        std::filesystem::path d = ::mkdtemp(tmpl.data());
        std::filesystem::create_directories(d / "assets/scenes");
        std::filesystem::create_directories(d / "assets/Resources");
        std::ofstream(d / "assets/project.json") << R"({"scenes": ["Fuzz"]})";
        std::atexit([] { std::filesystem::remove_all(Scratch()); });
        return d;
    }();
    return dir;
}

inline void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

/// Starts a fresh engine over the scratch folder (modules and decoders registered, the console silent).
inline void StartEngine() {
    static const bool once = [] {
        engine::InstallImageDecoder();
        engine::RegisterAudioLoaders();
        engine::Engine::AddInitHook(engine::RegisterModules);
        return true;
    }();
    (void)once;
    engine::Log::SetConsoleLevel(engine::LogLevel::None);
    engine::EngineConfig cfg;
    cfg.assets = Scratch() / "assets";
    cfg.dataDir = Scratch() / "data";
    engine::Engine::Init(cfg);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
