#include "framework/core/StartupHooks.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/bridges/AnalyticsEngineLog.h"
#include "framework/bridges/AnalyticsServiceLog.h"
#include "framework/bridges/CheckVersionModule.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/PauseManager.h"
#include "framework/core/TweenInit.h"
#include "framework/localization/InitLocalization.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace KWB {

namespace {
std::vector<StartupHooks::Hook> s_hooks;
bool s_ran[2] = {false, false};
const bool s_reset = engine::StaticReset::Register([] {
    s_hooks.clear();
    s_ran[0] = s_ran[1] = false;
});

const char* PhaseText(StartupHooks::Phase p) {
    return p == StartupHooks::Phase::BeforeFirstScene ? "before the first scene" : "after the first scene";
}
} // namespace

void StartupHooks::RegisterAll() {
    s_hooks.clear();
    // The registration list, in declaration order.
    Add(Phase::BeforeFirstScene, "NextFrameCall::StaticAwake", NextFrameCall::StaticAwake);
    Add(Phase::BeforeFirstScene, "AnalyticsEngineLog::Subscrbe", AnalyticsLog::AnalyticsEngineLog::Subscrbe);
    Add(Phase::AfterFirstScene, "AnalyticsServiceLog::Subscribe",
        AnalyticsLog::AnalyticsServiceLog::Subscribe);
    Add(Phase::AfterFirstScene, "PauseManager::StaticAwake", PauseManager::StaticAwake);
    Add(Phase::AfterFirstScene, "CheckVersionModule::StaticAwake", CheckVersionModule::StaticAwake);
    Add(Phase::AfterFirstScene, "InitLocalization::Init", Localization::InitLocalization::Init);
    Add(Phase::AfterFirstScene, "TweenInit::InitDefault", TweenInit::InitDefault);
    Add(Phase::AfterFirstScene, "SceneLoaderBase::StaticAwake",
        SceneManagement::SceneLoaderBase::StaticAwake);
}

void StartupHooks::Add(Phase phase, std::string name, std::function<void()> fn) {
    s_hooks.push_back({phase, std::move(name), std::move(fn)});
}

const std::vector<StartupHooks::Hook>& StartupHooks::hooks() {
    return s_hooks;
}

bool StartupHooks::ran(Phase phase) {
    return s_ran[static_cast<int>(phase)];
}

void StartupHooks::RunPhase(Phase phase) {
    bool& done = s_ran[static_cast<int>(phase)];
    if (done) return;
    done = true;
    const bool debug = KWBSettings::settings().scene_loader_debug;
    std::vector<Hook> list;
    for (const Hook& h : s_hooks)
        if (h.phase == phase) list.push_back(h);
    if (debug)
        engine::Log::Info("KWB ► Start-up hooks " + std::string(PhaseText(phase)) + ": " +
                          std::to_string(list.size()));
    for (const Hook& h : list) {
        if (debug) engine::Log::Info("KWB ► Start-up hook " + h.name + " (" + PhaseText(phase) + ")");
        try {
            h.fn();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, h.name);
        } catch (...) {
            engine::Log::Error(h.name + " failed with an unknown error");
        }
    }
}

} // namespace KWB
