#pragma once
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace RateMePlugin {

/// How the rate-me dialog is shown: not at all, as its own scene's content, or made from the template.
enum class DialogState : std::int32_t { Hided = 0, ShowOnScene = 1, ShowTemplate = 2 };

ENGINE_ENUM_NAMES(DialogState, {DialogState::Hided, "Hided"}, {DialogState::ShowOnScene, "ShowOnScene"},
                  {DialogState::ShowTemplate, "ShowTemplate"});

} // namespace RateMePlugin
