#include "framework/core/IdentifierIOS.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/StaticReset.h"
#include "framework/core/Utils.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace KWB {

namespace {
std::optional<IdentifierIOS::Data> s_data;
const bool s_reset = engine::StaticReset::Register([] { s_data.reset(); });
} // namespace

const IdentifierIOS::Data& IdentifierIOS::data() {
    if (s_data) return *s_data;
    s_data.emplace();
    try {
        auto text = engine::Resources::TryLoad<engine::TextAsset>("IdentifierIOS");
        if (!text) throw std::runtime_error("the text resource \"IdentifierIOS\" is missing");
        auto j = nlohmann::json::parse(text->text);
        s_data->bundle = j.value("bundle", std::string());
        s_data->id = j.value("id", std::string());
    } catch (const std::exception& e) {
        Utils::LogException(e, "IdentifierIOS");
        *s_data = Data{};
    }
    return *s_data;
}

} // namespace KWB
