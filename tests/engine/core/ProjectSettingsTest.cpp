/*
 * Checks that the product name, company name, identifier and version are read from the project's
 * data, and that a project without them gets empty strings.
 */
#include "engine/core/ProjectSettings.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using engine::ProjectSettings;

class ProjectSettingsTest : public engine::testing::EngineFixture {};

TEST_F(ProjectSettingsTest, TheApplicationsIdentityComesFromProjectDataAlone) {
    // Compared with the file itself, so changing the project's identity needs no change here. A
    // missing key makes at() throw, which fails the test.
    auto project = nlohmann::json::parse(std::ifstream(sourceAssets() / "project.json"));
    EXPECT_EQ(ProjectSettings::productName(), project.at("productName").get<std::string>());
    EXPECT_EQ(ProjectSettings::companyName(), project.at("companyName").get<std::string>());
    EXPECT_EQ(ProjectSettings::identifier(), project.at("identifier").get<std::string>());
    EXPECT_EQ(ProjectSettings::version(), project.at("version").get<std::string>());

    // A project that names none: the engine adds no product or maker of its own.
    RestartWith(makeAssets({"A"}));
    EXPECT_EQ(ProjectSettings::productName(), "");
    EXPECT_EQ(ProjectSettings::companyName(), "");
    EXPECT_EQ(ProjectSettings::identifier(), "");
    EXPECT_EQ(ProjectSettings::version(), "");
}

} // namespace
