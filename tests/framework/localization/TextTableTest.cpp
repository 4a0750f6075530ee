/*
 * Follows a text table from its raw text to a lookup: parsing, naming the cached copy, loading
 * from assets or over https, and falling back to the main language. Loads report through
 * LocalizationManager, where loaded_text_lang names the table in use and can differ from the
 * chosen language after a fallback. The https tests run a server on a second thread and step the
 * engine until the result shows, with the cache written only after the report.
 */
#include "engine/core/SceneManager.h"
#include "engine/formats/Files.h"
#include "engine/formats/Hash.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Paths.h"
#include "framework/localization/InitLocalization.h"
#include "framework/localization/LoadableLangText.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationText.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "tests/support/LocalizedAssets.h"
#include "tests/support/TestCertificate.h"

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace {

using KWB::LocalizationManager;
using KWB::TextFormat;
using KWB::Localization::LoadableLangText;
using KWB::Localization::LocalizationText;
using Language = KWB::Languages::Language;

// The repeated key shows which record wins, and the extra field beside `data` must be ignored.
const char* kJson = R"({"data":[{"key":"play_btn","text":"Play"},{"key":"quit","text":"Quit?"},
    {"key":"play_btn","text":"Second"}],"other":1})";
// Holds the same three records as the JSON text, so one set of checks serves both. The namespace
// declaration on the root must not disturb parsing.
const char* kXml = R"(<?xml version="1.0"?>
<LocalizationText xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><data>
<String key="play_btn" text="Play"/><String key="quit" text="Quit?"/><String key="play_btn" text="Second"/>
</data></LocalizationText>)";

class TextTableTest : public kwbtest::LocalizedAssetsFixture {};

TEST_F(TextTableTest, JsonAndXmlFormsGiveTheSameLookups) {
    Boot("{}", {});
    std::shared_ptr<LocalizationText> j, x, y;
    ASSERT_TRUE(LocalizationText::TryParse(kJson, TextFormat::JsonSingleRoot, j));
    ASSERT_TRUE(LocalizationText::TryParse(kXml, TextFormat::XmlSingleRoot, x));
    // The single-root and several-root names accept the same document; they do not select
    // different parsers as far as these lookups can tell.
    ASSERT_TRUE(LocalizationText::TryParse(kXml, TextFormat::XmlSeveralRoot, y));
    for (const auto& t : {j, x, y}) {
        EXPECT_EQ(t->Get("play_btn"), "Play"); // the first of two records
        EXPECT_EQ(t->Get("quit"), "Quit?");
        EXPECT_EQ(t->Get("none", "Default"), "Default");
    }
    clearLog();
    // Get returns the caller's default for a missing key, while the index operator returns "####"
    // and logs the key. The two blanks before "does" belong to the message.
    EXPECT_EQ((*j)["none"], "####");
    EXPECT_TRUE(logged("LocalizationManager: Text with key 'none'  does not exist ."));
}

TEST_F(TextTableTest, BadTextFailsAndATableWithoutRecordsIsEmpty) {
    Boot("{}", {});
    // Broken text fails, and so does a root of the wrong kind, such as a JSON array or another
    // element name. A proper root with no usable records parses to an empty table. A document that
    // declares an entity is refused, and the Obsolete and none formats refuse even valid JSON.
    struct Case {
        const char* text;
        TextFormat format;
        bool parses;
    } cases[] = {
        {"{\"data\": [", TextFormat::JsonSingleRoot, false},
        {"[1, 2]", TextFormat::JsonSeveralRoot, false},
        {"{\"other\": 1}", TextFormat::JsonSingleRoot, true},
        {"{\"data\": 5}", TextFormat::JsonSingleRoot, true},
        {"<LocalizationText><data>", TextFormat::XmlSingleRoot, false},
        {"<Other/>", TextFormat::XmlSingleRoot, false},
        {"<LocalizationText/>", TextFormat::XmlSingleRoot, true},
        {"<!DOCTYPE x [<!ENTITY e \"boom\">]><LocalizationText><data><String key=\"k\" text=\"&e;\"/></data>"
         "</LocalizationText>",
         TextFormat::XmlSingleRoot, false},
        {kJson, TextFormat::Obsolete, false},
        {kJson, TextFormat::none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new pointer for each row, so that a table from an earlier row cannot pass for this
        // one's result.
        std::shared_ptr<LocalizationText> t;
        EXPECT_EQ(LocalizationText::TryParse(c.text, c.format, t), c.parses);
        // The output is set exactly when the call reports success, so callers may test either.
        EXPECT_EQ(t != nullptr, c.parses);
        if (t) {
            EXPECT_TRUE(t->data.empty());
        }
    }
}

TEST_F(TextTableTest, CacheNamesArePlainNamesInsideTheCacheFolder) {
    Boot("{}", {});
    // The version is part of the file name, so another version of the application looks for a
    // different file and does not read this one.
    const std::string v = engine::Application::version();
    const std::string md5 = engine::formats::Hash::Md5Hex("https://x.org/a/..");
    // The name is the last part of the address without query and fragment: Textenglish?lang=1#top
    // gives Textenglish, then the version and ".t". If that part is empty, consists of dots or
    // contains characters such as % or a backslash, the MD5 of the whole address replaces it.
    struct Case {
        std::string url, name;
    } cases[] = {
        {"https://x.org/LanguageText/Textrussian", "Textrussian" + v + ".t"},
        {"https://x.org/t/Textenglish?lang=1#top", "Textenglish" + v + ".t"},
        {"https://x.org/a/..", md5 + v + ".t"},
        {"https://x.org/a/.", engine::formats::Hash::Md5Hex("https://x.org/a/.") + v + ".t"},
        {"https://x.org/a/", engine::formats::Hash::Md5Hex("https://x.org/a/") + v + ".t"},
        {"https://x.org/a/%2e%2e%2fetc",
         engine::formats::Hash::Md5Hex("https://x.org/a/%2e%2e%2fetc") + v + ".t"},
        {"https://x.org/a\\..\\b", engine::formats::Hash::Md5Hex("https://x.org/a\\..\\b") + v + ".t"},
    };
    const auto folder = engine::Paths::temporaryCachePath() / "CachedText";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LoadableLangText::CacheFileName(c.url), c.name);
        auto path = LoadableLangText::GetCachePath(c.url);
        ASSERT_TRUE(path.has_value());
        // The parent must be the cache folder itself, which shows that no name adds or climbs a
        // folder level.
        EXPECT_EQ(path->parent_path(), folder);
    }
}

TEST_F(TextTableTest, BrokenLanguageTableFallsBackToTheMainLanguage) {
    Boot(R"({"locale_text_format": "JsonSingleRoot"})", {}, engine::SystemLanguage::Russian,
         {{"LanguageText/Textrussian.json", "{broken"}, {"LanguageText/Textenglish.json", kJson}});
    // Before Init there is no table, so the placeholder comes back together with a message.
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
    EXPECT_TRUE(logged("You try to get the string [play_btn] early."));
    KWB::Localization::InitLocalization::Init(); // outside "InitScene": loads at once
    EXPECT_TRUE(logged("LocalizationManager: Text file for Russian not found !"));
    // The player's choice stays Russian and just the texts come from English. Code that needs the
    // language of the texts has to ask loaded_text_lang, not GetLanguage.
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
    EXPECT_EQ(LocalizationManager::GetString("quit"), "Quit?");
    clearLog();
    EXPECT_EQ(LocalizationManager::GetString("missing"), "####");
    EXPECT_FALSE(logged("does not exist")); // the default "####" is not empty
}

TEST_F(TextTableTest, OnTheZeroSceneTheFirstTransitionLoadsTheTableAndItsFallBack) {
    // The last argument names the starting scene, and first_scene_name is where the transition
    // leads.
    Boot(R"({"locale_text_format": "JsonSingleRoot", "first_scene_name": "A"})", {},
         engine::SystemLanguage::Russian,
         {{"LanguageText/Textrussian.json", "{broken"}, {"LanguageText/Textenglish.json", kJson}},
         "InitScene");
    KWB::Localization::InitLocalization::Init();
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::None); // left to the transition
    KWB::SceneManagement::SceneLoaderBase::StaticAwake();
    // At most 300 frames, so a transition that hangs ends in a failed check and not in an endless
    // loop.
    for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene().name() != "A"; ++i)
        Step();
    EXPECT_TRUE(logged("LocalizationManager: Text file for Russian not found !"));
    // The failed Russian load and the English one after it must both be finished by the time the
    // new scene is active.
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
}

TEST_F(TextTableTest, UnsupportedFormatLoadsNothingAndReportsNothing) {
    Boot("{}", {});
    int reports = 0;
    // The unsupported format is already logged on construction. LoadAsync then does nothing, and
    // the callback is not called even to report failure, so a caller must not wait for it.
    auto l = std::make_shared<LoadableLangText>(
        KWB::PathInfo("LanguageText/Text", ""), TextFormat::Obsolete,
        LoadableLangText::LoadResult([&](std::shared_ptr<LocalizationText>, bool, Language) { ++reports; }),
        Language::English);
    EXPECT_TRUE(logged("LoadableLangText: are not supported text format Obsolete"));
    l->LoadAsync();
    // A few frames give a late report the chance to appear before the count is read.
    Step(3);
    EXPECT_EQ(reports, 0);
}

// A local https server with a certificate made for the test; the client trusts it, verification stays on.
class HttpsTableTest : public kwbtest::LocalizedAssetsFixture {
protected:
    void SetUp() override {
        LocalizedAssetsFixture::SetUp();
        m_cert = std::make_unique<kwbtest::TestCertificate>(tempDir());
        m_server = std::make_unique<httplib::SSLServer>(m_cert->cert.c_str(), m_cert->key.c_str());
        // The handler runs on a server thread and answers with `body` whatever name was asked for.
        // A test that needs other content changes `body` before it starts loading.
        m_server->Get(R"(/texts/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            lastPath = req.path;
            res.set_content(body, "text/plain");
        });
        // The system picks a free port. Binding here and not on the thread means the number is
        // known before root() builds an address from it.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // Waits until the server is running, so that no test sends a request, and TearDown does
        // not stop it, too early.
        while (!m_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // stop() makes listen_after_bind return; without it join() would wait forever. The join is
        // needed because destroying a thread that is still joinable ends the program.
        m_server->stop();
        m_thread.join();
        LocalizedAssetsFixture::TearDown();
    }
    // The loader appends the language and the extension to this prefix, so Text becomes
    // Textenglish.xml or Textenglish.json.
    std::string root() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/texts/Text"; }
    // Starts with no local table and points the text path at the server, with an English device.
    void BootRemote(TextFormat format) {
        Boot(R"({"locale_text_format": ")" + engine::EnumName(format) +
                 R"(", "localized_text_path": {"prefix": ")" + root() + R"(", "postfix": ""}})",
             {}, engine::SystemLanguage::English);
        auto options = engine::net::WebRequest::defaultOptions();
        // Set after Boot and before a test calls Init, so the first request already accepts the
        // test's certificate.
        options.caFile = m_cert->cert.string();
        engine::net::WebRequest::SetDefaultOptions(options);
    }
    // Steps frames until the condition holds, for at most 600 rounds. The short sleep gives the
    // server thread real time, since frames alone could pass faster than a reply. The condition is
    // asked once more at the end, so the last step counts too.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Atomic because the server thread increments it while the test thread reads it.
    std::atomic<int> requests{0};
    std::string lastPath;
    std::string body = kXml;

private:
    std::unique_ptr<kwbtest::TestCertificate> m_cert;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

TEST_F(HttpsTableTest, DownloadFillsTheCacheAndTheNextStartReadsIt) {
    BootRemote(TextFormat::XmlSeveralRoot);
    KWB::Localization::InitLocalization::Init();
    ASSERT_TRUE(RunUntil([] { return LocalizationManager::loaded_text_lang() == Language::English; }));
    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(lastPath, "/texts/Textenglish.xml");
    EXPECT_EQ(LocalizationManager::GetString("quit"), "Quit?");
    Step(2); // the cache is written a frame after the report
    // The cache path is derived from the address without its extension, unlike the requested path,
    // which ends in .xml.
    const auto cache = LoadableLangText::GetCachePath(root() + "english");
    ASSERT_TRUE(cache && engine::Files::Exists(*cache));

    // A second start of the same version: no request.
    BootRemote(TextFormat::XmlSeveralRoot);
    KWB::Localization::InitLocalization::Init();
    ASSERT_TRUE(RunUntil([] { return LocalizationManager::loaded_text_lang() == Language::English; }));
    // Still 1: the table came from the cache file.
    EXPECT_EQ(requests.load(), 1);

    // A broken cache file is deleted and the table downloaded again.
    ASSERT_TRUE(engine::Files::WriteText(*cache, "<LocalizationText><data"));
    BootRemote(TextFormat::XmlSeveralRoot);
    KWB::Localization::InitLocalization::Init();
    ASSERT_TRUE(RunUntil([] { return LocalizationManager::loaded_text_lang() == Language::English; }));
    // One more request than before. The unreadable file has to lead to a download and not to a
    // failed load.
    EXPECT_EQ(requests.load(), 2);
}

TEST_F(HttpsTableTest, AnUnparsableDownloadFailsAndIsNotCached) {
    body = "{\"data\": [";
    BootRemote(TextFormat::JsonSingleRoot);
    KWB::Localization::InitLocalization::Init();
    // The wait is for the failure message, since loaded_text_lang does not change when the load
    // fails.
    ASSERT_TRUE(RunUntil([this] { return logged("Text file for English not found !"); }));
    EXPECT_EQ(lastPath, "/texts/Textenglish.json");
    // A cache file is written after the report, so a few frames must pass before its absence
    // proves anything.
    Step(3);
    EXPECT_FALSE(engine::Files::Exists(*LoadableLangText::GetCachePath(root() + "english")));
    // English is itself the main language, so there is no other table to fall back to.
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::None);
}

TEST_F(HttpsTableTest, AnUntrustedServerIsRefused) {
    BootRemote(TextFormat::XmlSingleRoot);
    // Replaces the options that BootRemote has just set, so it must come after that call and
    // before Init starts the request.
    engine::net::WebRequest::SetDefaultOptions(engine::net::WebRequestOptions{}); // system trust only
    KWB::Localization::InitLocalization::Init();
    ASSERT_TRUE(RunUntil([this] { return logged("Text file for English not found !"); }));
    // The certificate is rejected during the handshake, before a request is sent, so the handler
    // does not run.
    EXPECT_EQ(requests.load(), 0);
}

} // namespace
