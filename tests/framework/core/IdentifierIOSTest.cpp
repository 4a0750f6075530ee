/*
 * Checks the iOS identity record, which is read from a JSON resource on first use and then kept
 * for the run. The store alias is built from it: on iPhone it is the record's id, but only when
 * the record's bundle matches the project's identifier. Each case restarts the engine with its own
 * resource, since a loaded record does not change before that.
 */
#include "framework/core/IdentifierIOS.h"
#include "framework/core/ConstSettings.h"

#include "engine/testing/EngineFixture.h"

namespace {

using KWB::IdentifierIOS;

class IdentifierIOSTest : public engine::testing::EngineFixture {
protected:
    /// Restarts on the iPhone platform with the identity resource (none when `json` is null).
    void StartWith(const char* json) {
        makeAssets({}, R"("identifier": "com.kwb.gorva")");
        if (json) writeFile("assets/Resources/IdentifierIOS.json", json);
        // Set before the restart so that the engine comes up as an iPhone. The log is cleared
        // last, which leaves only lines written by the test's own first read of the record.
        setPlatform(engine::RuntimePlatform::IPhonePlayer);
        RestartWith(tempDir() / "assets");
        clearLog();
    }
};

TEST_F(IdentifierIOSTest, ReadsBundleAndIdOnceAndGivesTheStoreAlias) {
    StartWith(R"({"bundle": "com.kwb.gorva", "id": "1234567890"})");
    EXPECT_EQ(IdentifierIOS::data().bundle, "com.kwb.gorva");
    EXPECT_EQ(IdentifierIOS::data().id, "1234567890");
    EXPECT_EQ(IdentifierIOS::data().ToString(), "com.kwb.gorva:1234567890");
    EXPECT_EQ(KWB::ConstSettings::GetApplicationAlias(), "1234567890");
    // Loaded once: a later change of the resource is not seen in this run.
    writeFile("assets/Resources/IdentifierIOS.json", R"({"bundle": "x", "id": "y"})");
    EXPECT_EQ(IdentifierIOS::data().id, "1234567890");
    // A platform passed in replaces the current one; Android uses the project identifier, not the
    // iOS id.
    EXPECT_EQ(KWB::ConstSettings::GetApplicationAlias(engine::RuntimePlatform::Android), "com.kwb.gorva");
}

TEST_F(IdentifierIOSTest, AnotherBundleGivesNoAlias) {
    StartWith(R"({"bundle": "com.kwb.other", "id": "1234567890"})");
    EXPECT_EQ(IdentifierIOS::data().id, "1234567890");
    EXPECT_EQ(KWB::ConstSettings::GetApplicationAlias(), "");
    // Another bundle is not a read error, so nothing is logged although the alias is empty.
    EXPECT_FALSE(logged("IdentifierIOS"));
}

TEST_F(IdentifierIOSTest, MissingOrUnreadableResourceGivesAnEmptyRecordAndALogLine) {
    // In turn: no file, an empty one, text that is not JSON, JSON that is not an object, and an
    // object cut off after a valid bundle, which must not be kept.
    const char* cases[] = {nullptr, "", "not json", "[1, 2]", R"({"bundle": "com.kwb.gorva", "id": )"};
    for (const char* json : cases) {
        StartWith(json);
        EXPECT_EQ(IdentifierIOS::data().bundle, "") << (json ? json : "(missing)");
        EXPECT_EQ(IdentifierIOS::data().id, "") << (json ? json : "(missing)");
        // One line after two reads, so a failed load is not tried again.
        EXPECT_EQ(countLogged("IdentifierIOS"), 1) << (json ? json : "(missing)");
        EXPECT_EQ(KWB::ConstSettings::GetApplicationAlias(), "");
        // Lets the next case start without this file; remove merely returns false when there is
        // none.
        std::filesystem::remove(tempDir() / "assets/Resources/IdentifierIOS.json");
    }
}

TEST_F(IdentifierIOSTest, AbsentMembersStayEmpty) {
    StartWith(R"({"id": "77"})");
    EXPECT_EQ(IdentifierIOS::data().bundle, "");
    EXPECT_EQ(IdentifierIOS::data().id, "77");
    EXPECT_FALSE(logged("IdentifierIOS"));
}

} // namespace
