/*
 * Queues screenshot requests and writes them as PNG files once the frame is finished.
 * BeforeDrawing decides whether the frame is drawn at all, and EndOfFrame reads that decision back
 * from shared static state, so the two must run in that order within one frame. Both test the
 * frame count for periodic captures, so it must not change between them.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

#include <cstdio>
#include <system_error>
#include <vector>

namespace engine {

namespace {
std::vector<std::filesystem::path> s_pending;
int s_every = 0;
std::filesystem::path s_everyDir;
int s_written = 0;
int s_failed = 0;
bool s_capturedOnly = false;
bool s_skipped = false;
const bool s_reset = StaticReset::Register([] {
    s_capturedOnly = false;
    s_skipped = false;
    s_failed = 0;
    s_pending.clear();
    s_every = 0;
    s_everyDir.clear();
    s_written = 0;
});
} // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, int) {
    (void)s_reset;
    if (path.empty()) {
        Log::Warning("ScreenCapture: empty file name");
        return;
    }
    s_pending.emplace_back(path);
}

void ScreenCapture::CaptureEvery(int n, std::filesystem::path dir) {
    s_every = n > 0 ? n : 0;
    s_everyDir = std::move(dir);
}

bool ScreenCapture::WriteNow(const std::filesystem::path& file) {
    std::error_code ec;
    // The error code keeps a failure to make the folders from throwing; SavePng's answer alone
    // decides whether the capture counts as written or failed.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!Graphics::device().SavePng(file)) {
        ++s_failed;
        return false;
    }
    ++s_written;
    return true;
}

void ScreenCapture::DrawOnlyCapturedFrames(bool on) {
    s_capturedOnly = on;
}

void ScreenCapture::BeforeDrawing() {
    // With s_every at 10, frames 10 and 20 are periodic. The test for zero comes first because it
    // guards the modulo.
    const bool periodic = s_every > 0 && Time::frameCount() % s_every == 0;
    // The frame that asks to quit is drawn as well: it may be the run's last picture.
    s_skipped = s_capturedOnly && !periodic && s_pending.empty() && !Engine::quitRequested();
    Graphics::device().SkipDrawing(s_skipped);
}

void ScreenCapture::EndOfFrame() {
    if (s_skipped) return; // a request made after drawing waits for the next drawn frame
    std::vector<std::filesystem::path> due;
    // The swap empties the queue before writing, so a request that fails is counted but not tried
    // again.
    due.swap(s_pending);
    for (auto& p : due)
        WriteNow(p);
    if (s_every > 0 && Time::frameCount() % s_every == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", Time::frameCount());
        WriteNow(s_everyDir / name);
    }
}

int ScreenCapture::filesWritten() {
    return s_written;
}

int ScreenCapture::filesFailed() {
    return s_failed;
}

} // namespace engine
