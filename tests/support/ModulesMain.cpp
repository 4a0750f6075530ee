// Test main for everything above the core: the engine modules join every engine start.
#include "engine/core/Engine.h"
#include "engine/modules/RegisterModules.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Engine::AddInitHook(engine::RegisterModules);
    return RUN_ALL_TESTS();
}
