#include "game/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "game/demo/Test.h"

void RegisterGameTypes() {
    static const char once = 0;
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    KWB::RegisterTypes();
    using engine::TypeRegistry;
    TypeRegistry::Component<Test>("Test")
        .Base<engine::Behaviour>()
        .Field("array", &Test::array)
        .Field("array2", &Test::array2)
        .Field("array3", &Test::array3)
        .Method("Check", &Test::Check);
}
