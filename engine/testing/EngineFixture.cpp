/*
 * Gives each test a new temporary folder, an engine started with its data folder inside it, and a
 * log sink that collects lines into m_lines. SetUp builds these in that order, RestartWith swaps
 * the engine but keeps the folder and the collected lines, and TearDown undoes everything. To run
 * on its own assets, a test calls makeAssets, adds files with writeFile and passes the folder to
 * RestartWith.
 */
#include "engine/testing/EngineFixture.h"

#include "engine/testing/Probe.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace engine::testing {

std::filesystem::path EngineFixture::sourceAssets() {
#ifdef GORVA_SOURCE_DIR
    return std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

void EngineFixture::SetUp() {
    // A static local, so the hook is added once per process however many tests run.
    static const bool probeListed = [] {
        Engine::AddInitHook([] { Probe::Register(); });
        return true;
    }();
    (void)probeListed;
    Probe::ClearRecord();
    // mkdtemp overwrites the six X characters in place, so the template must be a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "gorva-test-XXXXXX").string();
    // A throw, not a failed assertion: a subclass's SetUp must not go on to write into the working folder.
    char* made = ::mkdtemp(tmpl.data());
    if (made == nullptr) throw std::runtime_error("cannot make a temporary folder " + tmpl);
    m_temp = made;
    Log::SetConsoleLevel(LogLevel::Warning);
    m_config.assets = sourceAssets();
    m_config.dataDir = m_temp / "userdata";
    m_config.strictData = true;
    Engine::Init(m_config);
    m_sink = Log::AddSink([this](const LogEntry& e) { m_lines.push_back(e); });
}

void EngineFixture::RestartWith(const std::filesystem::path& assets, bool strict) {
    Log::RemoveSink(m_sink);
    m_config.assets = assets;
    m_config.strictData = strict;
    Engine::Init(m_config);
    // The sink gets a new id here, which TearDown needs to remove it.
    m_sink = Log::AddSink([this](const LogEntry& e) { m_lines.push_back(e); });
}

void EngineFixture::TearDown() {
    // Shut down before the sink goes, so lines logged during shutdown are still captured. The sink
    // must not outlive the fixture, as its lambda holds this.
    Engine::Shutdown();
    Log::RemoveSink(m_sink);
    Log::ResetForTests();
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(m_temp, ec);
}

bool EngineFixture::logged(std::string_view text) const {
    return countLogged(text) > 0;
}

int EngineFixture::countLogged(std::string_view text) const {
    int n = 0;
    for (auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::filesystem::path EngineFixture::writeFile(const std::string& relative, const std::string& text) const {
    // With an empty m_temp the joined path would be relative and land in the working folder.
    if (m_temp.empty()) throw std::runtime_error("writeFile before SetUp made the temporary folder");
    auto p = m_temp / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

std::filesystem::path EngineFixture::makeAssets(const std::vector<std::string>& scenes,
                                                const std::string& extraProject) const {
    // Scenes a and b with extraProject "x": 1 give {"scenes": ["a", "b"], "x": 1}. Names go in
    // unescaped, so they must not hold quotes or backslashes.
    std::string list;
    for (auto& s : scenes)
        list += (list.empty() ? "\"" : ", \"") + s + "\"";
    writeFile("assets/project.json",
              "{\"scenes\": [" + list + "]" + (extraProject.empty() ? "" : ", " + extraProject) + "}");
    std::filesystem::create_directories(m_temp / "assets/Resources");
    std::filesystem::create_directories(m_temp / "assets/scenes");
    return m_temp / "assets";
}

} // namespace engine::testing
