/*
 * Turns the JSON run list into RunEntry values and finds one by name. ReadRunEntries parses the
 * file and passes each element of "runs" to ReadEntry, which fills the fields and then validates
 * them. Problems in the content travel as exceptions to a single handler, which writes the error
 * text and gives up the whole list, so a caller never gets a partial one.
 */
#include "tests/play/runner/RunEntry.h"

#include <fstream>
#include <set>

namespace play {

namespace {

// A missing key gives an empty list, but an element that is not a string throws.
std::vector<std::string> Texts(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.contains(key)) return out;
    for (const auto& v : j.at(key))
        out.push_back(v.get<std::string>());
    return out;
}

RunEntry ReadEntry(const nlohmann::json& j) {
    RunEntry e;
    e.name = j.at("name").get<std::string>();
    e.script = j.value("script", std::string());
    e.args = Texts(j, "args");
    e.prefs = j.value("prefs", std::string());
    e.frames = j.at("frames").get<long>();
    e.scenes = Texts(j, "scenes");
    if (j.contains("saved")) e.saved = j.at("saved");
    e.log = Texts(j, "log");
    e.absent = Texts(j, "absent");
    if (j.contains("files"))
        for (const auto& [file, texts] : j.at("files").items())
            e.files[file] = texts.get<std::vector<std::string>>();
    if (j.contains("data"))
        for (const auto& [file, text] : j.at("data").items())
            e.data[file] = text.get<std::string>();
    // The name is checked first because the later messages begin with it, as in "a: no scenes".
    if (e.name.empty()) throw std::runtime_error("an entry without a name");
    if (e.frames <= 0) throw std::runtime_error(e.name + ": frames must be above 0");
    if (e.scenes.empty()) throw std::runtime_error(e.name + ": no scenes");
    if (!e.saved.is_object()) throw std::runtime_error(e.name + ": saved must be an object");
    return e;
}

} // namespace

std::vector<RunEntry> ReadRunEntries(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return {};
    }
    std::vector<RunEntry> runs;
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        std::set<std::string> names;
        for (const auto& entry : j.at("runs")) {
            runs.push_back(ReadEntry(entry));
            if (!names.insert(runs.back().name).second)
                throw std::runtime_error(runs.back().name + ": a second entry of this name");
        }
    } catch (const std::exception& ex) {
        error = file.string() + ": " + ex.what();
        return {};
    }
    // The error is left untouched on success, so callers should pass it in empty.
    return runs;
}

// The pointer refers into the caller's vector and is valid only while that vector lives unchanged.
const RunEntry* FindRun(const std::vector<RunEntry>& runs, const std::string& name) {
    for (const auto& r : runs)
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace play
