/*
 * Checks how JSON and XML texts are read and how files are read, written and refused on a real
 * disk. The JSON record tests read over objects that already hold values, so a kept field can be
 * told from an overwritten one. The file tests work in a temporary folder that serves as the
 * engine's data root, while a log sink gathers messages, so a test can check a refusal together
 * with its stated reason. Some of them rely on symbolic links, FIFOs, /proc and process limits,
 * and so need a Linux system.
 */
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using engine::Files;
using engine::formats::Json;
using engine::formats::Xml;
namespace fs = std::filesystem;

namespace demo {
enum class Kind { A = 0, B = 1, C = 2 };
struct Inner {
    int lvl = 7;
};
// Defaults such as 3, 1.5 and {9} are not zero or empty, so a field left alone can be told from
// one that was reset.
struct Record {
    std::string net = "Dummy";
    int lvl = 3;
    float weight = 1.5f;
    bool enabled = true;
    Kind kind = Kind::A;
    std::vector<int> order{9};
    Inner inner;
};
// Stands in the same namespace as the records, where argument-dependent lookup can find it from a
// template elsewhere.
void ReadJson(const nlohmann::json& j, Inner& r) {
    Json::Field(j, "lvl", r.lvl);
}
void ReadJson(const nlohmann::json& j, Record& r) {
    Json::Field(j, "net", r.net);
    Json::Field(j, "lvl", r.lvl);
    Json::Field(j, "weight", r.weight);
    Json::Field(j, "enabled", r.enabled);
    Json::Field(j, "kind", r.kind);
    Json::Field(j, "order", r.order);
    Json::Field(j, "inner", r.inner);
}
} // namespace demo

TEST(Json, RecordKeepsUnsetAndMistypedFields) {
    demo::Record r;
    std::string err;
    // The call succeeds although "weight" holds a text: a field of the wrong kind is skipped and
    // does not fail the document.
    ASSERT_TRUE(
        Json::ReadOver(R"({"lvl": 5, "kind": 2, "weight": "heavy", "order": [1, 2], "inner": {}})", r, &err))
        << err;
    EXPECT_EQ(r.lvl, 5);
    EXPECT_EQ(r.kind, demo::Kind::C);
    EXPECT_EQ(r.net, "Dummy");       // missing
    EXPECT_FLOAT_EQ(r.weight, 1.5f); // wrong kind
    EXPECT_TRUE(r.enabled);
    EXPECT_EQ(r.order, (std::vector<int>{1, 2}));
    // "inner" is present but empty, so the nested record is visited and keeps its own default.
    EXPECT_EQ(r.inner.lvl, 7);
    // An array with a bad element keeps the old array whole.
    ASSERT_TRUE(Json::ReadOver(R"({"order": [3, "x"]})", r));
    // The 3 was readable but is not taken over, so elements are not written into the record one by
    // one.
    EXPECT_EQ(r.order, (std::vector<int>{1, 2}));
}

TEST(Json, MalformedTextLeavesTheRecordAndExplains) {
    demo::Record r;
    r.lvl = 11;
    // The fourth text is valid JSON but not an object. The third and fifth carry a readable "lvl"
    // of 5 before their error, so the record may be touched only once the whole text has been
    // accepted.
    for (const char* bad : {"", "{", R"({"lvl": 5,})", "[1,2]", "{\"lvl\": 5} trailing"}) {
        std::string err;
        EXPECT_FALSE(Json::ReadOver(bad, r, &err)) << bad;
        EXPECT_FALSE(err.empty()) << bad;
        EXPECT_EQ(r.lvl, 11);
    }
}

TEST(Json, NestingPastTheLimitIsRefusedAndBracketsInTextsDoNotCount) {
    auto nested = [](int depth, const std::string& inner) {
        return std::string(std::size_t(depth), '[') + inner + std::string(std::size_t(depth), ']');
    };
    // The limit itself is still allowed, and one level more is refused.
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth, "")));
    std::string err;
    EXPECT_FALSE(Json::Parse(nested(Json::kMaxDepth + 1, ""), &err));
    EXPECT_NE(err.find("nested deeper than 512 levels"), std::string::npos) << err;
    // Brackets and escaped quotes inside texts are not nesting.
    const std::string text = "\"" + std::string(2000, '[') + "\\\"{\"";
    // The outer brackets and the one pair added here come to exactly the limit, so counting even
    // one of the 2000 brackets inside the text would refuse it. The escaped quote, with a brace
    // after it, catches a scan that takes it for the end of the text.
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth - 1, "[" + text + "]")));
}

TEST(Xml, ParsesAndRefusesDoctypesAndMalformedText) {
    std::string err;
    auto doc = Xml::Parse("<table><row key=\"a\">x &amp; y</row></table>", &err);
    ASSERT_TRUE(doc) << err;
    EXPECT_STREQ(doc->child("table").child("row").child_value(), "x & y");

    // A wrongly closed element, an empty text, an entity that names a local file, and entities
    // that expand into one another. The last two are well formed, so they have to be refused for
    // their doctype.
    const char* bad[] = {
        "<a><b></a>",
        "",
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>",
        "<!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><x>&b;</x>",
    };
    for (const char* text : bad) {
        // Cleared so that the message for one text cannot pass for that of the next.
        err.clear();
        EXPECT_FALSE(Xml::Parse(text, &err)) << text;
        EXPECT_FALSE(err.empty());
    }
}

class FilesTest : public ::testing::Test {
protected:
    // The reset comes before the data root and the sink are set, so it cannot undo either.
    void SetUp() override {
        engine::StaticReset::ResetAll();
        // The process id keeps test processes running at the same time apart. The folder is
        // removed first in case an earlier process with the same id left one behind.
        root = fs::temp_directory_path() / ("gorva-files-" + std::to_string(::getpid()));
        fs::remove_all(root);
        engine::Paths::SetDataRoot(root);
        sink = engine::Log::AddSink([this](const engine::LogEntry& e) { logged += e.text + "\n"; });
    }
    void TearDown() override {
        // The sink's lambda holds a pointer to this fixture, so it has to go before the fixture
        // does.
        engine::Log::RemoveSink(sink);
        engine::Paths::SetDataRoot({});
        fs::remove_all(root);
    }
    // Reads directly through a stream, not through Files, so the rules under test cannot colour
    // the result. It follows links, and a missing file reads as empty text.
    static std::string slurp(const fs::path& p) {
        std::stringstream ss;
        ss << std::ifstream(p, std::ios::binary).rdbuf();
        return ss.str();
    }
    /// The names in `dir`, sorted.
    static std::vector<std::string> names(const fs::path& dir) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order, and the tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path root;
    std::string logged;
    int sink = 0;
};

TEST_F(FilesTest, SafeJoinRefusesNamesThatLeaveTheFolder) {
    fs::path base = "/data";
    EXPECT_EQ(Files::SafeJoin(base, "icon.png"), fs::path("/data/icon.png"));
    EXPECT_EQ(Files::SafeJoin(base, "KWBPromo/icon.png", true), fs::path("/data/KWBPromo/icon.png"));
    // Separators are allowed here, so each name is refused for its own form. "a//b", "a/" and
    // "./a" would stay within the folder and are refused all the same.
    for (const char* bad : {"", "..", ".", "../x", "a/../../x", "/etc/passwd", "a\\b", "a//b", "a/", "./a"})
        EXPECT_FALSE(Files::SafeJoin(base, bad, true)) << bad;
    EXPECT_FALSE(Files::SafeJoin(base, "a/b")); // separators only when asked for
    // Built with an explicit length to keep the zero byte, at which a system call would cut the
    // name down to "a".
    EXPECT_FALSE(Files::SafeJoin(base, std::string("a\0b", 3)));
}

TEST_F(FilesTest, WriteReadDeleteInTheDataFolders) {
    auto data = engine::Paths::persistentDataPath();
    auto cache = engine::Paths::temporaryCachePath();
    EXPECT_EQ(data, root / "data");
    EXPECT_EQ(cache, root / "cache");

    auto file = *Files::SafeJoin(data, "KWBPromo/promo_data.json", true);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::ReadText(file));
    // The KWBPromo folder does not exist yet, so the write has to create it.
    ASSERT_TRUE(Files::WriteText(file, "{\"a\":1}"));
    EXPECT_EQ(Files::ReadText(file), "{\"a\":1}");
    // Replaces the longer text whole, and the bytes 0 and 255 have to come back unchanged.
    ASSERT_TRUE(Files::WriteBytes(file, {0, 1, 2, 255}));
    EXPECT_EQ(Files::ReadBytes(file), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file)); // already gone
    EXPECT_TRUE(Files::MakeFolder(cache / "ChildrenAds"));
    EXPECT_TRUE(fs::is_directory(cache / "ChildrenAds"));
}

TEST_F(FilesTest, AFolderWhereAFileIsExpectedReadsAsNothing) {
    auto folder = engine::Paths::persistentDataPath() / "settings.json";
    fs::create_directories(folder);
    // Linux lets a folder be opened for reading and fails only at the read itself, so a successful
    // open does not prove that there is a file.
    EXPECT_FALSE(Files::ReadText(folder));
    EXPECT_FALSE(Files::ReadBytes(folder));
    EXPECT_FALSE(Json::ReadFile(folder));
}

TEST_F(FilesTest, SpecialFilesAreRefusedWithoutOpeningThem) {
    const auto data = engine::Paths::persistentDataPath();
    fs::create_directories(data);
    const auto fifo = data / "prefs.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // A blocking open of a FIFO with no writer would never return.
    EXPECT_FALSE(Files::ReadText(fifo));
    EXPECT_FALSE(Files::ReadBytes(fifo));
    EXPECT_FALSE(Json::ReadFile(fifo));
    EXPECT_NE(logged.find("is not a file (a FIFO); not read"), std::string::npos) << logged;
    EXPECT_FALSE(Files::ReadText("/dev/zero")); // a device would read without end
    EXPECT_NE(logged.find("/dev/zero is not a file (a device)"), std::string::npos) << logged;
    // Opening a FIFO for writing would likewise wait, for a reader, so appending has to refuse it
    // too.
    EXPECT_FALSE(Files::AppendText(fifo, "line\n"));
}

TEST_F(FilesTest, EachReaderRefusesAFileOverItsCeiling) {
    const auto file = engine::Paths::persistentDataPath() / "big.json";
    ASSERT_TRUE(Files::WriteText(file, std::string(100, 'x')));
    // The ceiling is inclusive: 100 bytes pass a limit of 100 without a message, and a limit of 99
    // refuses them.
    EXPECT_EQ(Files::ReadText(file, 100)->size(), 100u);
    EXPECT_TRUE(logged.empty()) << logged;
    EXPECT_FALSE(Files::ReadText(file, 99));
    EXPECT_FALSE(Files::ReadBytes(file, 99));
    EXPECT_NE(logged.find("big.json is 100 bytes, over the 99-byte limit for this file; not read"),
              std::string::npos)
        << logged;
    // /proc files report no size and are still held to the ceiling.
    EXPECT_FALSE(Files::ReadText("/proc/self/maps", 16));
    EXPECT_NE(logged.find("over the 16-byte limit"), std::string::npos) << logged;
}

TEST_F(FilesTest, AWriteNeverFollowsAPlantedLink) {
    const auto data = engine::Paths::persistentDataPath();
    const auto file = data / "prefs.json";
    const auto victim = root / "victim.txt";
    fs::create_directories(data);
    // Lies outside the data folder and is the target of all the links below, so a write that
    // followed one would show up here.
    std::ofstream(victim) << "precious";
    // Links planted at the temporary name an earlier writer used, and at the target itself.
    fs::create_symlink(victim, file.string() + ".tmp");
    ASSERT_TRUE(Files::WriteText(file, "{}"));
    EXPECT_EQ(slurp(victim), "precious");
    // The planted link is still there, so the write neither used that name for its temporary file
    // nor removed what it found.
    EXPECT_TRUE(fs::is_symlink(file.string() + ".tmp"));
    EXPECT_EQ(slurp(file), "{}");

    fs::remove(file);
    fs::create_symlink(victim, file);
    ASSERT_TRUE(Files::WriteText(file, "{\"a\": 1}"));
    // Putting a finished file in place by rename swaps the directory entry and does not write
    // through the link.
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(file)); // the link itself was replaced
    EXPECT_EQ(slurp(file), "{\"a\": 1}");
    EXPECT_EQ(names(data), (std::vector<std::string>{"prefs.json", "prefs.json.tmp"})); // no stray temporary

    // Appending to a log never goes through a link either.
    fs::create_symlink(victim, data / "analytics.jsonl");
    EXPECT_FALSE(Files::AppendText(data / "analytics.jsonl", "line\n"));
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_TRUE(Files::AppendText(data / "engine.jsonl", "a\n"));
    // The first append created the file, and this one has to add to it without replacing it.
    EXPECT_TRUE(Files::AppendText(data / "engine.jsonl", "b\n"));
    EXPECT_EQ(slurp(data / "engine.jsonl"), "a\nb\n");
}

TEST_F(FilesTest, AWriteCutShortLeavesTheOldFileAndNoTemporary) {
    const auto data = engine::Paths::persistentDataPath();
    const auto file = data / "keep.json";
    ASSERT_TRUE(Files::WriteText(file, "old"));
    // A file size limit stands in for a full disk: the write fails part-way with EFBIG.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when a write passes the size limit. Once it is
    // ignored, the write returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again. At 4096 bytes, the text of 100000 breaks off part-way.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that the limit and the signal handler are restored
    // before a check can write any output.
    const bool written = Files::WriteText(file, std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    // The old text survives because the target is replaced only after the new text has been
    // written in full.
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_EQ(names(data), std::vector<std::string>{"keep.json"});
    EXPECT_NE(logged.find("cannot write " + file.string() + " (write): File too large"), std::string::npos)
        << logged;

    // A folder in the target's place makes the rename fail; the temporary is removed.
    const auto folder = data / "folder.json";
    fs::create_directories(folder / "x");
    EXPECT_FALSE(Files::WriteText(folder, "new"));
    // The message names the step that failed, which shows that the write itself went through and
    // only the last move was refused.
    EXPECT_NE(logged.find("(rename)"), std::string::npos) << logged;
    EXPECT_EQ(names(data), (std::vector<std::string>{"folder.json", "keep.json"}));
}

TEST_F(FilesTest, WritersOnOneFileEachLeaveAWholeFile) {
    // Several writers at once (threads here, game instances on one folder in use) never share a temporary
    // file, so the file is always one writer's whole text.
    const auto file = engine::Paths::persistentDataPath() / "Save.json";
    std::vector<std::thread> writers;
    for (int w = 0; w < 6; ++w)
        writers.emplace_back([&file, w] {
            // Each writer's letter fixes its length: the first writes 20000 times 'a', the last
            // 25000 times 'f'.
            for (int i = 0; i < 15; ++i)
                Files::WriteText(file, std::string(20000 + 1000 * w, static_cast<char>('a' + w)));
        });
    for (int i = 0; i < 200; ++i) {
        auto text = Files::ReadText(file);
        // The reader may get here before the first write has landed, so finding no file is not a
        // failure.
        if (!text) continue;
        ASSERT_FALSE(text->empty());
        // The first letter tells which length to expect: 'c' means 22000. A mix of two writers
        // would show a wrong length here or a foreign letter in the next check.
        EXPECT_EQ(text->size(), 20000u + 1000u * static_cast<unsigned>(text->front() - 'a'));
        EXPECT_EQ(text->find_first_not_of(text->front()), std::string::npos);
    }
    // All writers have to be done before the folder is listed, or a temporary file still in use
    // would be counted as left over.
    for (auto& t : writers)
        t.join();
    EXPECT_EQ(names(engine::Paths::persistentDataPath()), std::vector<std::string>{"Save.json"});
}
