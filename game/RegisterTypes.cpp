#include "game/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/demo/Test.h"

void RegisterGameTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<Test>("Test")
        .Base<engine::Behaviour>()
        .Field("array", &Test::array)
        .Field("array2", &Test::array2)
        .Field("array3", &Test::array3)
        .Method("Check", &Test::Check);
}
