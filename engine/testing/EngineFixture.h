#pragma once
// Test fixture: a fresh headless engine per test over the game's assets (or a folder of the test's own),
// a temporary data folder, captured log lines, and every static reset afterwards.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Restarts the engine over another assets folder (e.g. one the test wrote into tempDir()).
    void RestartWith(const std::filesystem::path& assets, bool strict = true);
    /// Runs frames of 1/64 s.
    void Step(int frames = 1) { Engine::Step(frames); }
    void StepSeconds(double s) { Engine::StepSeconds(s); }

    /// Whether a captured line contains `text`.
    bool logged(std::string_view text) const;
    int countLogged(std::string_view text) const;
    const std::vector<LogEntry>& logLines() const { return m_lines; }
    void clearLog() { m_lines.clear(); }

    const std::filesystem::path& tempDir() const { return m_temp; }
    static std::filesystem::path sourceAssets();
    /// Writes a text file below tempDir() (making folders) and answers its path.
    std::filesystem::path writeFile(const std::string& relative, const std::string& text) const;
    /// A minimal assets folder in tempDir()/assets with project.json listing `scenes`.
    std::filesystem::path makeAssets(const std::vector<std::string>& scenes,
                                     const std::string& extraProject = "") const;

    /// The platform the next RestartWith reports (the desktop's "other" by default).
    void setPlatform(RuntimePlatform platform) { m_config.platform = platform; }
    /// Whether the next RestartWith is a development run (--editor).
    void setEditor(bool editor) { m_config.editor = editor; }
    /// The configuration the engine was last started with.
    const EngineConfig& config() const { return m_config; }

private:
    EngineConfig m_config;
    std::filesystem::path m_temp;
    std::vector<LogEntry> m_lines;
    int m_sink = 0;
};

} // namespace engine::testing
