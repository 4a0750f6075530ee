// Input scripts: the bytes read as a script and played for a few frames.
#include "FuzzSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::Scratch() / "script.json";
    fuzz::Write(file, fuzz::Text(data, size));
    fuzz::StartEngine();
    engine::SceneManager::CreateScene("Fuzz");
    if (engine::InputScript::Run(file)) engine::Engine::Step(8);
    engine::Engine::Shutdown();
    return 0;
}
