// Project settings: the bytes as project.json, read and asked about.
#include "FuzzSupport.h"

#include "engine/core/ProjectSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Lies beside assets/, not in it, so the engine still starts from the valid project file there
    // and these bytes are read only by the Load below.
    const auto file = fuzz::Scratch() / "project.json";
    fuzz::Write(file, fuzz::Text(data, size));
    fuzz::StartEngine();
    if (engine::ProjectSettings::Load(file)) {
        (void)engine::ProjectSettings::IsTag("Player");
        (void)engine::ProjectSettings::LayerOf("UI");
        // Asks for each layer index from 0 to 31.
        for (int l = 0; l < 32; ++l)
            (void)engine::ProjectSettings::CollisionMask(l);
    }
    engine::Engine::Shutdown();
    return 0;
}
