#include "engine/core/detail/RegisterTypes.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DataLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/Files.h"

// The core's registration list: its component types and resource loaders.

namespace engine {

namespace {
void registerCore() {
    TypeRegistry::Component<Component>("Component");
    TypeRegistry::Component<Transform>("Transform").Base<Component>();
    TypeRegistry::Component<Behaviour>("Behaviour").Base<Component>();

    Resources::RegisterLoader<TextAsset>(
        {".txt", ".json", ".xml", ".csv", ".bytes"},
        [](const std::filesystem::path& f, const std::string& path) -> std::shared_ptr<TextAsset> {
            auto text = Files::ReadText(f);
            if (!text) return nullptr;
            auto t = std::make_shared<TextAsset>();
            t->name = std::filesystem::path(path).filename().string();
            t->text = std::move(*text);
            return t;
        });
    Resources::RegisterLoader<GameObject>({".json"},
                                          [](const std::filesystem::path& f, const std::string& path) {
                                              return DataLoader::LoadTemplate(f, path);
                                          });
}
} // namespace

void RegisterTypes() {
    registerCore();
}

} // namespace engine
