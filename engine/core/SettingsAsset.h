#pragma once
// Settings assets: records (registered with TypeRegistry::Record) read from JSON resources through their
// field lists. A field missing from the file keeps its default; a missing file answers null.
#include "engine/assets/Resources.h"
#include "engine/core/DataLoader.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Reads `j` over `value` through T's registered fields; errors name `label`.
template <class T> bool ReadRecordJson(const nlohmann::json& j, T& value, const std::string& label) {
    const TypeInfo* info = TypeRegistry::Find(typeid(T));
    if (!info) {
        Log::Error(label + ": no field list for this record type");
        return false;
    }
    if (!j.is_object()) {
        Log::Error(label + ": expected an object");
        return false;
    }
    LoadContext ctx;
    ctx.file = label;
    TypeRegistry::ReadRecord(*info, j, &value, ctx);
    return ctx.errors == 0;
}

/// Lets Resources::Load<T>("Path") read Resources/Path.json as a settings asset.
template <class T> void RegisterSettingsAsset() {
    Resources::RegisterLoader<T>(
        {".json"}, [](const std::filesystem::path& f, const std::string& path) -> std::shared_ptr<T> {
            nlohmann::json j = DataLoader::ReadJsonFile(f);
            if (j.is_discarded()) return nullptr;
            auto value = std::make_shared<T>();
            ReadRecordJson(j, *value, "Resources/" + path + ".json");
            return value;
        });
}

} // namespace engine
