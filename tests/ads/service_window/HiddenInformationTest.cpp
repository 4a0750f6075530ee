#include "ads/service_window/HiddenInformation.h"

#include "ServiceWindowFixture.h"
#include "ads/service_window/AccessWindow.h"
#include "ads/service_window/ServiceAccessCode.h"
#include "engine/core/GameObject.h"
#include "engine/formats/Hash.h"
#include "engine/ui/InputField.h"
#include "framework/core/KWBServiceSettings.h"

namespace {

using KWB::HiddenInformation;
using KWB::ServiceAccessCode;
using service_window_test::ServiceWindowFixture;

std::string Stored(const std::string& salt, const std::string& code) {
    return salt + ":" + engine::formats::Hash::Sha256Hex(salt + code);
}

class HiddenInformationTest : public ServiceWindowFixture {
protected:
    HiddenInformation* target = nullptr;
    void Fresh() override {
        ServiceWindowFixture::Fresh();
        target = engine::GameObject::Create("Target")->AddComponent<HiddenInformation>();
    }
    bool opened() const {
        return engine::SceneManager::GetActiveScene().name() == HiddenInformation::sceneName;
    }
};

TEST_F(HiddenInformationTest, SixTapsWithinEightSecondsOpenTheAccessWindow) {
    struct Case {
        const char* what;
        int first, second; // taps before and after the pause
        double pause;
        bool active, opens;
        int countAfter;
    };
    const Case cases[] = {
        {"six in a row", 6, 0, 0, true, true, 0},
        {"five, 7 s, one", 5, 1, 7, true, true, 0},
        {"five, 8 s pause resets", 5, 1, 8.1, true, false, 1},
        {"inactive", 6, 0, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        target->active = c.active;
        for (int i = 0; i < c.first; ++i)
            target->Tap();
        StepSeconds(c.pause);
        for (int i = 0; i < c.second; ++i)
            target->Tap();
        EXPECT_EQ(opened(), c.opens) << c.what;
        EXPECT_EQ(HiddenInformation::accessWindow() != nullptr, c.opens) << c.what;
        if (!c.opens) {
            EXPECT_EQ(target->clicksInRow, c.countAfter) << c.what;
        }
    }
}

TEST_F(HiddenInformationTest, TheOpenedSceneHasItsCameraAndTheOldSceneGoes) {
    for (int i = 0; i < 6; ++i)
        target->Tap();
    Step(3);
    EXPECT_NE(engine::GameObject::Find("Camera"), nullptr);
    EXPECT_NE(engine::GameObject::Find("AccessWindow"), nullptr);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Menu").IsValid());
}

TEST_F(HiddenInformationTest, TheRightCodeOpensTheWindowAndAWrongOneDoesNothing) {
    const std::string stored = Stored("test", "2468");
    std::vector<std::string> opened;
    HiddenInformation::AccessWindow window(
        stored, [&](std::string arg) { opened.push_back(arg); }, "Menu", true);
    for (const char* wrong : {"", "1357", "24680", "246", "2468 "})
        window.CheckValidPassword(wrong);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(window.baseObject.alive());

    window.passwordInput->SetTextWithoutNotify("2468");
    EXPECT_EQ(window.passwordInput->displayText().find("2468"), std::string::npos);
    window.CheckValidPassword();
    EXPECT_EQ(opened, std::vector<std::string>{"Menu"});
    Step(1);
    EXPECT_FALSE(window.baseObject.alive());
    for (const auto& line : logLines())
        EXPECT_EQ(line.text.find("2468"), std::string::npos) << line.text;
}

TEST_F(HiddenInformationTest, FiveWrongCodesLockTheFieldForAMinute) {
    const std::string stored = Stored("test", "2468");
    int opened = 0;
    HiddenInformation::AccessWindow window(
        stored, [&](std::string) { ++opened; }, "Menu", false);
    window.CheckValidPassword("1111");
    window.CheckValidPassword("1111"); // the same code again is not counted
    for (const char* wrong : {"2222", "3333", "4444"})
        window.CheckValidPassword(wrong);
    window.CheckValidPassword("2468");
    EXPECT_EQ(opened, 1);

    for (const char* wrong : {"1111", "2222", "3333", "4444", "5555"})
        window.CheckValidPassword(wrong);
    EXPECT_EQ(countLogged("access locked"), 1);
    window.CheckValidPassword("2468");
    EXPECT_EQ(opened, 1);
    StepSeconds(59);
    window.CheckValidPassword("2468");
    EXPECT_EQ(opened, 1);
    StepSeconds(1.1);
    window.CheckValidPassword("2468");
    EXPECT_EQ(opened, 2);
}

TEST_F(HiddenInformationTest, StoredCodesAreSaltedDigestsAndMalformedOnesRefuseEveryCode) {
    struct Case {
        std::string stored, code;
        bool matches;
    };
    const std::string digest = engine::formats::Hash::Sha256Hex("s2468");
    std::string upper = digest;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const Case cases[] = {
        {"s:" + digest, "2468", true},
        {"s:" + upper, "2468", true},
        {"s:" + digest, "2469", false},
        {"t:" + digest, "2468", false},
        {"", "", false},
        {"", "2468", false},
        {digest, "2468", false},
        {"s:" + digest.substr(1), "2468", false},
        {"s:" + digest.substr(1) + "g", "2468", false},
        {":" + engine::formats::Hash::Sha256Hex("2468"), "2468", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceAccessCode::Matches(c.stored, c.code), c.matches) << c.stored << " / " << c.code;

    HiddenInformation::AccessWindow window(
        "", [](std::string) {}, "Menu", true);
    EXPECT_TRUE(logged("the service access code is not set"));
}

TEST_F(HiddenInformationTest, TheDefaultCodeIsTheSaltedDigestOfTheFactoryCode) {
    EXPECT_TRUE(ServiceAccessCode::Matches(KWB::KWBServiceSettings::settings().service_access_code, "8352"));
}

} // namespace
