/*
 * Connects the platform services to the frame loop: one callback delivers application events, and
 * a later stage polls web requests and then dispatches log messages.
 */
#include "engine/platform/RegisterPlatformTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogMessageEvent.h"
#include "engine/platform/QualitySettings.h"

namespace engine {

void RegisterPlatformTypes() {
    LogMessageEvent::SetMainThread();
    // The names are read once, here, so the project settings must already hold them when this
    // runs.
    QualitySettings::SetNames(ProjectSettings::qualityLevels());
    Engine::AddFrameCallback(FrameStage::ApplicationEvents, [] { Application::DeliverPending(); });
    Engine::AddFrameCallback(FrameStage::AfterUpdate, [] {
        // Polling comes first, so a log message queued during it is already waiting when the
        // dispatch below runs.
        net::WebRequest::PollAll();
        LogMessageEvent::DispatchPending();
    });
}

} // namespace engine
