// Test main for everything above the core: the engine modules join every engine start.
#include "engine/backend/common/AudioDecoder.h"
#include "engine/backend/common/ImageDecoder.h"
#include "engine/core/Engine.h"
#include "engine/modules/RegisterModules.h"
#if __has_include("framework/RegisterTypes.h")
#include "framework/RegisterTypes.h"
#define GORVA_HAS_FRAMEWORK 1
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::InstallImageDecoder();
    engine::RegisterAudioLoaders();
    engine::Engine::AddInitHook(engine::RegisterModules);
#ifdef GORVA_HAS_FRAMEWORK
    engine::Engine::AddInitHook(KWB::RegisterTypes);
#endif
    return RUN_ALL_TESTS();
}
