/*
 * Checks game data by loading it through the engine and gathering each problem as a line of text.
 * CheckData compares scene names with the build list, then loads the scenes, then the files below
 * Resources. The helpers append to one shared list, and a LogCollector alive during the loads
 * turns the engine's own warnings and errors into problem lines too. Its lines are moved over
 * after each scene or resource, which keeps them close to the data that caused them. CheckClips
 * works the same way on a given table of clips. The engine must already be running over the data
 * to check.
 */
#include "DataCheck.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace engine;

namespace gorva::data {

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool endsWith(const std::string& s, const std::string& end) {
    // The strict comparison means that a string equal to the suffix does not match, so stripping
    // the suffix after a match leaves at least one character.
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

/// Collects the warning and error lines written while it lives.
class LogCollector {
public:
    LogCollector() {
        // The sink captures this, so the collector must stay at one address and unregister itself
        // before it dies. That is why copying is deleted: a copy would remove the same sink a
        // second time.
        m_sink = Log::AddSink([this](const LogEntry& e) {
            if (e.level >= LogLevel::Warning) m_lines.push_back(e.text);
        });
    }
    ~LogCollector() { Log::RemoveSink(m_sink); }
    LogCollector(const LogCollector&) = delete;
    LogCollector& operator=(const LogCollector&) = delete;
    // Appends the lines and empties the collector, so a line is handed over once even though this
    // is called after each step.
    void MoveTo(std::vector<std::string>& out) {
        out.insert(out.end(), m_lines.begin(), m_lines.end());
        m_lines.clear();
    }

private:
    int m_sink = 0;
    std::vector<std::string> m_lines;
};

/// Every file below Resources/ (relative generic paths, sorted).
std::vector<std::string> resourceFiles() {
    std::vector<std::string> out;
    fs::path root = Resources::AssetsRoot() / "Resources";
    std::error_code ec;
    // A data folder without Resources gives an empty list and not a problem; several broken
    // folders need just a scene.
    if (!fs::is_directory(root, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
    // Directory order is unspecified. Sorting keeps the report stable and settles which of two
    // clashing clips is recorded first.
    std::sort(out.begin(), out.end());
    return out;
}

// Needs p to end with ext, which callers establish with endsWith. A shorter p would make the
// subtraction wrap around.
std::string stripExt(const std::string& p, const std::string& ext) {
    return p.substr(0, p.size() - ext.size());
}

/// Sorting layers of every renderer below `g`, inactive ones included.
void checkSortingLayers(GameObject* g, const std::string& file, std::vector<std::string>& out) {
    for (auto* r : g->GetComponentsInChildren<Renderer>(true)) {
        const std::string& name = r->sortingLayerName();
        // An empty name is accepted and gets no line.
        if (!name.empty() && !SortingLayer::Exists(name))
            out.push_back(file + ": " + r->gameObject()->path() +
                          ": field 'sortingLayerName': unknown sorting layer '" + name + "'");
    }
}

/// Animation events of every animator below `g` call a method that a component of the animator's object has.
void checkAnimationEvents(GameObject* g, const std::string& file, std::vector<std::string>& out) {
    for (auto* a : g->GetComponentsInChildren<Animator>(true)) {
        const auto& controller = a->runtimeAnimatorController();
        if (!controller) continue;
        for (const auto& clip : controller->clips)
            for (const auto& e : clip.events) {
                bool found = false;
                // Looks at the components on the animator's own object, not on its children or
                // parents. A component without type information cannot satisfy the event;
                // otherwise a plain method, a method with an argument or a routine of that name
                // will do.
                for (const auto& c : a->gameObject()->components()) {
                    const TypeInfo* info = TypeRegistry::Of(c.get());
                    found =
                        found || (info && (info->FindMethod(e.function) || info->FindArgMethod(e.function) ||
                                           info->FindRoutine(e.function)));
                }
                if (!found)
                    out.push_back(file + ": " + a->gameObject()->path() + ": field 'controller': clip '" +
                                  clip.name + "' calls '" + e.function +
                                  "', which no component of the object has");
            }
    }
}

// Compares the build list with the scene files in both directions, exact case first. Lower-cased
// names then tell a wrongly spelled file from one that is missing.
void checkSceneNames(std::vector<std::string>& out) {
    const auto& build = ProjectSettings::buildScenes();
    std::set<std::string> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(Resources::AssetsRoot() / "scenes", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.insert(e.path().stem().string());
    std::map<std::string, std::string> seen; // lower-case name -> build name
    for (const auto& name : build) {
        // emplace keeps the first spelling when the lower-cased key exists, so the line can name
        // both entries.
        auto [it, fresh] = seen.emplace(lower(name), name);
        if (!fresh)
            out.push_back("project.json: field 'scenes': '" + it->second + "' and '" + name +
                          "' differ in case only");
        if (files.count(name)) continue;
        std::string near;
        // No exact match was found, so look for a file that differs in case. With
        // PlayGround_Slime.json on disk and Playground_Slime in the list, both become
        // playground_slime and the line names the file and the build scene.
        for (const auto& f : files)
            if (lower(f) == lower(name)) near = f;
        out.push_back(near.empty()
                          ? "project.json: field 'scenes': build scene '" + name + "' has no file scenes/" +
                                name + ".json"
                          : "scenes/" + near + ".json: name differs in case from build scene '" + name + "'");
    }
    for (const auto& f : files)
        if (std::find(build.begin(), build.end(), f) == build.end() && !seen.count(lower(f)))
            out.push_back("scenes/" + f + ".json: not in the build list");
}

void checkScenes(LogCollector& log, std::vector<std::string>& out) {
    for (const std::string& name : ProjectSettings::buildScenes()) {
        std::error_code ec;
        // A scene without a file already has its line from checkSceneNames, so it is not loaded
        // and reported again.
        if (!fs::is_regular_file(Resources::AssetsRoot() / "scenes" / (name + ".json"), ec)) continue;
        SceneManager::LoadFirstScene(name);
        Scene active = SceneManager::GetActiveScene();
        // A failed load shows in the active scene's name, which is then not the one asked for.
        if (active.name() != name) out.push_back("scenes/" + name + ".json: does not load");
        log.MoveTo(out);
        for (GameObject* root : active.GetRootGameObjects()) {
            checkSortingLayers(root, "scenes/" + name + ".json", out);
            checkAnimationEvents(root, "scenes/" + name + ".json", out);
        }
    }
}

// Picks the check by file suffix. The order of the branches matters: .controller.json and
// .skeleton.json also end with .json and must be tested before the general case.
void checkResources(LogCollector& log, std::vector<std::string>& out) {
    std::map<std::string, std::string> clipNames; // folder + lower-case stem -> file
    for (const std::string& rel : resourceFiles()) {
        const std::string where = "Resources/" + rel;
        if (endsWith(rel, ".controller.json")) {
            auto c = Resources::Load<AnimatorController>(stripExt(rel, ".controller.json"));
            if (!c || !c->valid()) out.push_back(where + ": animator controller does not load");
        } else if (endsWith(rel, ".skeleton.json")) {
            auto s = Resources::Load<SkeletonData>(stripExt(rel, ".skeleton.json"));
            if (!s || !s->valid()) {
                out.push_back(where + ": skeleton does not load");
            } else {
                for (const auto& b : s->bones)
                    if (!b.sprite.empty() && !Resources::Load<Sprite>(b.sprite))
                        out.push_back(where + ": bone '" + b.name + "': field 'sprite': resource '" +
                                      b.sprite + "' not found");
            }
        } else if (endsWith(rel, ".json")) {
            auto j = DataLoader::ReadJsonFile(Resources::AssetsRoot() / "Resources" / rel);
            // A JSON file with neither components nor children is not treated as a template. This
            // continue skips the MoveTo at the loop's end, so log lines from reading it wait for
            // the next file or for the last MoveTo in CheckData.
            if (!j.is_object() || (!j.contains("components") && !j.contains("children"))) continue;
            if (auto t = Resources::Load<GameObject>(stripExt(rel, ".json"))) {
                checkSortingLayers(t.get(), where, out);
                checkAnimationEvents(t.get(), where, out);
            } else
                out.push_back(where + ": template does not load");
        } else if (endsWith(rel, ".svg") || endsWith(rel, ".png")) {
            auto s = Resources::Load<Sprite>(stripExt(rel, rel.substr(rel.size() - 4)));
            const Texture2D* tex = s ? s->texture().get() : nullptr;
            bool drawn = false;
            if (tex && tex->width() > 0 && tex->height() > 0) {
                const auto& px = tex->pixels();
                // Steps through the fourth byte of each pixel, its alpha, and stops at the first
                // that is not zero. A single pixel of 255, 255, 255, 0 draws nothing, whatever its
                // colour.
                for (std::size_t i = 3; i < px.size() && !drawn; i += 4)
                    drawn = px[i] != 0;
            }
            if (!drawn) out.push_back(where + ": picture draws nothing");
        } else if (endsWith(rel, ".ttf") || endsWith(rel, ".otf")) {
            if (!Resources::Load<Font>(stripExt(rel, rel.substr(rel.size() - 4))))
                out.push_back(where + ": font does not load");
        } else if (endsWith(rel, ".wav") || endsWith(rel, ".ogg")) {
            std::string stem = stripExt(rel, rel.substr(rel.size() - 4));
            // The key keeps the folder, so equal names in different folders do not clash.
            auto [it, fresh] = clipNames.emplace(lower(stem), rel);
            if (!fresh)
                out.push_back(where + ": clip name differs in case only from Resources/" + it->second +
                              " (clip names are looked up lower-cased)");
            auto c = Resources::Load<AudioClip>(stem);
            if (!c || c->length() <= 0) out.push_back(where + ": clip has no length");
        }
        log.MoveTo(out);
    }
}

} // namespace

std::vector<std::string> CheckData() {
    std::vector<std::string> out;
    // Must exist before the first load, since it receives just the lines written while it lives.
    LogCollector log;
    checkSceneNames(out);
    checkScenes(log, out);
    checkResources(log, out);
    log.MoveTo(out);
    return out;
}

std::vector<std::string> CheckClips(const std::vector<ClipRule>& rules, float rmsFloor) {
    std::vector<std::string> out;
    LogCollector log;
    for (const auto& r : rules) {
        auto c = Resources::Load<AudioClip>(r.path);
        // Without a clip there is no length or data to test, so the rule ends with this one line.
        if (!c) {
            out.push_back(r.path + ": missing");
            continue;
        }
        float len = c->length();
        if (len < r.minSeconds || len > r.maxSeconds)
            out.push_back(r.path + ": " + std::to_string(len) + " s, outside " +
                          std::to_string(r.minSeconds) + " to " + std::to_string(r.maxSeconds) + " s");
        // Root mean square over all samples: samples 0.03 and -0.03 give a sum of 0.0018, a mean
        // of 0.0009 and an RMS of 0.03, which passes a floor of 0.02. Summing in double limits
        // rounding loss over long clips.
        double sum = 0;
        for (float v : c->data())
            sum += double(v) * v;
        // A clip without samples counts as silent, which avoids a division by zero and reports it
        // under any positive floor.
        double rms = c->data().empty() ? 0 : std::sqrt(sum / double(c->data().size()));
        if (rms < rmsFloor)
            out.push_back(r.path + ": too quiet (RMS " + std::to_string(rms) + " below " +
                          std::to_string(rmsFloor) + ")");
    }
    // Warnings logged during the loads count as problems too and follow the table's own lines.
    log.MoveTo(out);
    return out;
}

// Indents each line by two spaces and ends it with a line break; an empty list gives an empty
// string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += "  " + l + "\n";
    return s;
}

} // namespace gorva::data
