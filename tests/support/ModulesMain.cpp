// Test main for everything above the core: the engine modules (and the framework, for its tests and the
// layers above it) join every engine start.
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Engine.h"
#include "engine/modules/RegisterModules.h"
#ifdef GORVA_TEST_FRAMEWORK
#include "framework/RegisterTypes.h"
#endif
#ifdef GORVA_TEST_ADS
#include "ads/RegisterTypes.h"
#endif
#ifdef GORVA_TEST_GAME
#include "game/RegisterTypes.h"
#endif
#ifdef GORVA_TEST_LEVELS
#include "levels/RegisterTypes.h"
#endif
#ifdef GORVA_TEST_FIGHTS
#include "fights/RegisterTypes.h"
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::InstallImageDecoder();
    engine::RegisterAudioLoaders();
    // Each layer's list calls the lists below it once per start, as the executable's list does.
    engine::Engine::AddInitHook(engine::RegisterModules);
#ifdef GORVA_TEST_FRAMEWORK
    engine::Engine::AddInitHook(KWB::RegisterTypes);
#endif
#ifdef GORVA_TEST_ADS
    engine::Engine::AddInitHook(KWB::ADS::RegisterTypes);
#endif
#ifdef GORVA_TEST_GAME
    engine::Engine::AddInitHook(RegisterGameTypes);
#endif
#ifdef GORVA_TEST_LEVELS
    engine::Engine::AddInitHook(RegisterLevelTypes);
#endif
#ifdef GORVA_TEST_FIGHTS
    engine::Engine::AddInitHook(RegisterFightTypes);
#endif
    return RUN_ALL_TESTS();
}
