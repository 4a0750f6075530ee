/*
 * Turns the text and files left by a game process into one sentence naming the first mismatch,
 * with an empty string meaning success. FirstDifference drives the checks: it takes the scene path
 * from ActiveScenes, compares it through SceneDifference, then goes on to log text, preferences
 * and data files. It returns at the first mismatch, so later checks can assume the earlier ones
 * passed. The functions share no state; file access goes through ReadText, which reports an
 * unopened file by a flag instead of throwing.
 */
#include "tests/play/runner/RunReport.h"

#include <fstream>
#include <sstream>

namespace play {

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// `ok` says only whether the file opened, so an empty file gives "" with `ok` true. Binary mode
// keeps the bytes as stored.
std::string ReadText(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

std::vector<std::string> ActiveScenes(std::string_view log) {
    static constexpr std::string_view kHead = "Scene \"";
    static constexpr std::string_view kTail = "\" is now the active scene";
    std::vector<std::string> scenes;
    std::size_t at = 0;
    while ((at = log.find(kHead, at)) != std::string_view::npos) {
        const std::size_t from = at + kHead.size();
        const std::size_t eol = log.find('\n', from);
        // The last line may have no newline; a count of npos then takes the rest of the log.
        const std::string_view line = log.substr(from, eol == std::string_view::npos ? eol : eol - from);
        const std::size_t end = line.rfind(kTail);
        // The tail must close the line, and the last one is used, so a scene name may itself
        // contain quotes. `Scene "A" is now the active scene` gives A; the same text with more
        // words after it gives nothing.
        if (end != std::string_view::npos && end + kTail.size() == line.size())
            scenes.emplace_back(line.substr(0, end));
        // Resuming just after the head, not after the line, also advances past heads that did not
        // match, so the loop ends.
        at = from;
    }
    return scenes;
}

nlohmann::json ReadPrefs(const std::filesystem::path& file, std::string& error) {
    bool ok = false;
    const std::string text = ReadText(file, ok);
    if (!ok) {
        error = "no " + file.filename().string();
        return nullptr;
    }
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into `error`.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = file.filename().string() + " is not a JSON object";
        return nullptr;
    }
    return j;
}

std::string SavedDifference(const nlohmann::json& prefs, const nlohmann::json& saved) {
    // Finds a key in one section of the preferences; a section that is absent or not an object
    // counts as not holding the key.
    auto stored = [&prefs](const char* section, const std::string& key) -> const nlohmann::json* {
        auto s = prefs.find(section);
        if (s == prefs.end() || !s->is_object()) return nullptr;
        auto v = s->find(key);
        return v == s->end() ? nullptr : &*v;
    };
    for (const auto& [key, want] : saved.items()) {
        // The integer test must precede the general number test, which integers also satisfy: 3 is
        // sought in "ints", 3.5 in "floats".
        const char* section = want.is_string()           ? "strings"
                              : want.is_number_integer() ? "ints"
                              : want.is_number()         ? "floats"
                                                         : nullptr;
        // A null has no section of its own, so the key must be absent from all three.
        if (!section) {
            for (const char* s : {"ints", "floats", "strings"})
                if (const nlohmann::json* got = stored(s, key))
                    return "saved " + Quoted(key) + " is " + got->dump() + ", expected none";
            continue;
        }
        const nlohmann::json* got = stored(section, key);
        if (!got) return "saved " + Quoted(key) + " is missing, expected " + want.dump();
        if (*got != want) return "saved " + Quoted(key) + " is " + got->dump() + ", expected " + want.dump();
    }
    return "";
}

std::string SceneDifference(const std::vector<std::string>& seen, const std::vector<std::string>& expected,
                            long frames) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // This test guards seen[i] below. With A, B seen and A, B, C expected, i reaches 2 and
        // scene 3 is reported as not reached.
        if (i == seen.size())
            return "scene " + n + " " + Quoted(expected[i]) + " not reached within " +
                   std::to_string(frames) + " frames";
        if (seen[i] != expected[i])
            return "scene " + n + " is " + Quoted(seen[i]) + ", expected " + Quoted(expected[i]);
    }
    if (seen.size() > expected.size())
        return "scene " + std::to_string(expected.size() + 1) + " " + Quoted(seen[expected.size()]) +
               " follows the expected sequence";
    return "";
}

/// The input script's time-out line of `log` (its event and what it waited for), or "".
std::string ScriptTimeOut(std::string_view log) {
    const std::size_t at = log.find(" timed out after ");
    if (at == std::string_view::npos) return "";
    // Widens the match to its whole line: back to the character after the previous newline, or to
    // 0 on the first line.
    const std::size_t start = log.rfind('\n', at) == std::string_view::npos ? 0 : log.rfind('\n', at) + 1;
    const std::string_view line = log.substr(start, log.find('\n', at) - start);
    return line.find("Input script ") == std::string_view::npos ? "" : std::string(line);
}

std::string FirstDifference(const RunEntry& entry, const RunOutcome& outcome) {
    // A failed exit is reported before any scene mismatch, with the script's time-out line added
    // when the log has one.
    if (outcome.exitStatus != 0) {
        const std::string timedOut = ScriptTimeOut(outcome.log);
        return "exit status " + std::to_string(outcome.exitStatus) +
               (timedOut.empty() ? "" : ": " + timedOut);
    }
    const auto seen = ActiveScenes(outcome.log);
    if (auto d = SceneDifference(seen, entry.scenes, entry.frames); !d.empty()) return d;
    std::size_t from = 0;
    for (const auto& line : entry.log) {
        const std::size_t at = outcome.log.find(line, from);
        if (at == std::string::npos) return "log line " + Quoted(line) + " missing or out of order";
        // Searching on from the end of each match enforces the order and makes an entry listed
        // twice need two separate occurrences.
        from = at + line.size();
    }
    for (const auto& text : entry.absent)
        if (outcome.log.find(text) != std::string::npos) return "log holds " + Quoted(text);
    // The preferences are opened only when the entry expects saved keys, so other runs need not
    // leave a prefs.json.
    if (!entry.saved.empty()) {
        std::string error;
        const nlohmann::json prefs = ReadPrefs(outcome.dataDir / "prefs.json", error);
        if (prefs.is_null()) return error;
        if (auto d = SavedDifference(prefs, entry.saved); !d.empty()) return d;
    }
    for (const auto& [file, texts] : entry.files) {
        bool ok = false;
        const std::string text = ReadText(outcome.dataDir / file, ok);
        if (!ok) return "no " + file;
        for (const auto& t : texts)
            if (text.find(t) == std::string::npos) return file + " lacks " + Quoted(t);
    }
    return "";
}

std::string FailureMessage(const std::string& run, const std::vector<std::string>& seen,
                           const std::string& difference) {
    const std::string last = seen.empty() ? "none" : Quoted(seen.back());
    return run + ": last scene " + last + "; " + difference;
}

} // namespace play
