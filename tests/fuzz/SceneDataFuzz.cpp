// Scene and template JSON: the bytes as a scene file loaded as the first scene, and as a template file.
#include "FuzzSupport.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Write(fuzz::Scratch() / "assets/scenes/Fuzz.json", fuzz::Text(data, size));
    fuzz::Write(fuzz::Scratch() / "assets/Resources/Fuzz.json", fuzz::Text(data, size));
    fuzz::StartEngine();
    engine::SceneManager::LoadFirstScene("Fuzz");
    engine::Engine::Step(2);
    (void)engine::Resources::Load<engine::GameObject>("Fuzz");
    engine::Engine::Shutdown();
    return 0;
}
