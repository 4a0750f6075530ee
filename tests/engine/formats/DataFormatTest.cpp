#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Files;
using engine::formats::Json;
using engine::formats::Xml;
namespace fs = std::filesystem;

namespace demo {
enum class Kind { A = 0, B = 1, C = 2 };
struct Inner {
    int lvl = 7;
};
struct Record {
    std::string net = "Dummy";
    int lvl = 3;
    float weight = 1.5f;
    bool enabled = true;
    Kind kind = Kind::A;
    std::vector<int> order{9};
    Inner inner;
};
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
    ASSERT_TRUE(
        Json::ReadOver(R"({"lvl": 5, "kind": 2, "weight": "heavy", "order": [1, 2], "inner": {}})", r, &err))
        << err;
    EXPECT_EQ(r.lvl, 5);
    EXPECT_EQ(r.kind, demo::Kind::C);
    EXPECT_EQ(r.net, "Dummy");       // missing
    EXPECT_FLOAT_EQ(r.weight, 1.5f); // wrong kind
    EXPECT_TRUE(r.enabled);
    EXPECT_EQ(r.order, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.inner.lvl, 7);
    // An array with a bad element keeps the old array whole.
    ASSERT_TRUE(Json::ReadOver(R"({"order": [3, "x"]})", r));
    EXPECT_EQ(r.order, (std::vector<int>{1, 2}));
}

TEST(Json, MalformedTextLeavesTheRecordAndExplains) {
    demo::Record r;
    r.lvl = 11;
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
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth, "")));
    std::string err;
    EXPECT_FALSE(Json::Parse(nested(Json::kMaxDepth + 1, ""), &err));
    EXPECT_NE(err.find("nested deeper than 512 levels"), std::string::npos) << err;
    // Brackets and escaped quotes inside texts are not nesting.
    const std::string text = "\"" + std::string(2000, '[') + "\\\"{\"";
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth - 1, "[" + text + "]")));
}

TEST(Xml, ParsesAndRefusesDoctypesAndMalformedText) {
    std::string err;
    auto doc = Xml::Parse("<table><row key=\"a\">x &amp; y</row></table>", &err);
    ASSERT_TRUE(doc) << err;
    EXPECT_STREQ(doc->child("table").child("row").child_value(), "x & y");

    const char* bad[] = {
        "<a><b></a>",
        "",
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>",
        "<!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><x>&b;</x>",
    };
    for (const char* text : bad) {
        err.clear();
        EXPECT_FALSE(Xml::Parse(text, &err)) << text;
        EXPECT_FALSE(err.empty());
    }
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::ResetAll();
        root = fs::temp_directory_path() / ("gorva-files-" + std::to_string(::getpid()));
        fs::remove_all(root);
        engine::Paths::SetDataRoot(root);
    }
    void TearDown() override {
        engine::Paths::SetDataRoot({});
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(FilesTest, SafeJoinRefusesNamesThatLeaveTheFolder) {
    fs::path base = "/data";
    EXPECT_EQ(Files::SafeJoin(base, "icon.png"), fs::path("/data/icon.png"));
    EXPECT_EQ(Files::SafeJoin(base, "KWBPromo/icon.png", true), fs::path("/data/KWBPromo/icon.png"));
    for (const char* bad : {"", "..", ".", "../x", "a/../../x", "/etc/passwd", "a\\b", "a//b", "a/", "./a"})
        EXPECT_FALSE(Files::SafeJoin(base, bad, true)) << bad;
    EXPECT_FALSE(Files::SafeJoin(base, "a/b")); // separators only when asked for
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
    ASSERT_TRUE(Files::WriteText(file, "{\"a\":1}"));
    EXPECT_EQ(Files::ReadText(file), "{\"a\":1}");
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
    EXPECT_FALSE(Files::ReadText(folder));
    EXPECT_FALSE(Files::ReadBytes(folder));
    EXPECT_FALSE(Json::ReadFile(folder));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFile) {
    auto file = engine::Paths::persistentDataPath() / "keep.json";
    ASSERT_TRUE(Files::WriteText(file, "old"));
    // A folder where the temporary file would go makes the write fail before the rename.
    fs::create_directories(file.string() + ".tmp");
    EXPECT_FALSE(Files::WriteText(file, "new"));
    EXPECT_EQ(Files::ReadText(file), "old");
}
