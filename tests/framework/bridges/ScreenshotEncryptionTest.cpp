/*
 * Checks two separate helpers: the screenshot series and the text encryption tool. A series
 * started by a key press runs over several frames, captures the listed sizes that are close enough
 * to the screen's aspect and leaves the screen at its old size, with canGetShot false until it is
 * done. The encryption tool turns an int into Base64 text and encrypts that like any other string,
 * with a key given to the constructor or taken from the service settings.
 */
#include "framework/bridges/EncryptionTool.h"
#include "framework/bridges/ScreenResolution.h"
#include "framework/bridges/ScreenShootTaker.h"

#include "engine/formats/Base64.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/WallClock.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace {

using KWB::Utility::CryptographicException;
using KWB::Utility::EncryptionTool;
using KWB::Utility::FormatException;
using KWB::Utility::ScreenResolution;
using KWB::Utility::ScreenShootTaker;

class ScreenshotTest : public engine::testing::EngineFixture {};

TEST_F(ScreenshotTest, ToStringScalesAndSwapsTheSides) {
    // Scale 2 makes 1104 by 621 into 2208 by 1242; true prints the width first, false the height
    // first.
    const ScreenResolution r(1104, 621, 2);
    EXPECT_EQ(r.ToString(false), "(1242x2208)");
    EXPECT_EQ(r.ToString(true), "(2208x1242)");
}

TEST_F(ScreenshotTest, ASeriesOnALockedSixteenByNineScreenSkipsTheFourByThreeSize) {
    // 14 h 5 min 9 s past midnight with a zero zone offset: this time becomes the 14-05-09 in the
    // file names.
    KWB::WallClock::SetNow(
        [] { return KWB::WallClock::kUnixEpochTicks + (14 * 3600 + 5 * 60 + 9) * 10000000LL; });
    KWB::WallClock::SetZone([](std::int64_t) { return 0; });
    engine::Screen::SetResolution(1280, 720, false);
    auto taker = ScreenShootTaker::Create(engine::KeyCode::F12, engine::KeyCode::F11, true);
    std::vector<bool> shutter;
    taker->OnScreenShutter = [&](bool on) { shutter.push_back(on); };
    engine::Input::FeedKey(engine::KeyCode::F12, true); // through the key listener
    Step();
    engine::Input::FeedKey(engine::KeyCode::F12, false);
    EXPECT_FALSE(taker->canGetShot);
    taker->TakeScreenShot(engine::KeyCode::F12); // ignored while the series runs
    Step(20);
    EXPECT_TRUE(taker->canGetShot);
    EXPECT_EQ(shutter, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logged("Screen shot taken: Sccreenshot_14-05-09"));
    // Only the sizes within 0.1 of the screen's aspect are captured.
    EXPECT_EQ(countLogged("is too different from the required (1366x1024)"), 1);
    EXPECT_EQ(countLogged("is too different from the required (1344x621)"), 1);
    // The null renderer may refuse to write a file, so written and failed are added: the sum
    // counts the attempts.
    EXPECT_EQ(engine::ScreenCapture::filesWritten() + engine::ScreenCapture::filesFailed(), 2);
    // A file name prefix, not a folder: the size is added straight to it, giving
    // Sccreenshot_14-05-09(1280x720).png.
    const std::string dir = engine::Paths::persistentDataPath().string() + "/Sccreenshot_14-05-09";
    for (const char* size : {"(1280x720).png", "(2208x1242).png"}) // written, or refused by the null renderer
        EXPECT_TRUE(std::filesystem::exists(dir + size) || logged(dir + size)) << size;
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);

    // The other key captures the screen as it is.
    engine::Input::FeedKey(engine::KeyCode::F11, true);
    Step(2);
    EXPECT_EQ(engine::ScreenCapture::filesWritten() + engine::ScreenCapture::filesFailed(), 3);

    taker->AddКesolution({640, 360, 1});
    // Four sizes come with the taker: the two refused and the two captured above.
    EXPECT_EQ(taker->resolutions.size(), 5u);
    EXPECT_EQ(taker->resolutions.back().width, 640);
}

class EncryptionTest : public engine::testing::EngineFixture {};

TEST_F(EncryptionTest, TextsIntsAndFloatsRoundTrip) {
    EncryptionTool tool;
    for (const std::string& s : std::vector<std::string>{"", "a", "Привет, Gorva!", std::string(100, 'x')})
        EXPECT_EQ(tool.DecryptString(tool.EncryptString(s)), s);
    for (int v : {0, 42, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(v)), v);
    for (float v : {0.f, 3.25f, -1e30f})
        EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(v)), v);
    // The value's 4 little-endian bytes, as Base64, are what is encrypted.
    EXPECT_EQ(tool.DecryptString(tool.EncryptInt(42)),
              engine::formats::Base64::Encode(std::string("\x2a\0\0\0", 4)));
}

TEST_F(EncryptionTest, BadInputAndAWrongKeyReachTheCaller) {
    EncryptionTool tool;
    const std::string secret = tool.EncryptString("hello");
    EXPECT_THROW(tool.DecryptString("not base64!"), FormatException);
    EXPECT_THROW(tool.DecryptString(engine::formats::Base64::Encode(std::string("short"))),
                 CryptographicException);
    EncryptionTool other(std::string(32, 'k'));
    EXPECT_THROW(other.DecryptString(secret), CryptographicException);
    // This decrypts well, but ab is two bytes where an int needs four, so the last conversion step
    // is what throws.
    EXPECT_THROW(tool.DecryptInt(tool.EncryptString(engine::formats::Base64::Encode(std::string("ab")))),
                 KWB::ArgumentException);
    EXPECT_THROW(EncryptionTool(std::string("short key")), CryptographicException);
    tool.Dispose();
    EXPECT_THROW(tool.EncryptString("x"), CryptographicException);
}

TEST_F(EncryptionTest, TheKeyIsASettingThatServicesJsonOverrides) {
    // Encrypted under the setting in force before the override, so the tool created after Reload
    // can no longer read it.
    const std::string built = EncryptionTool().EncryptString("hello");
    std::filesystem::create_directories(engine::Paths::persistentDataPath());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Reload reads it.
    std::ofstream(engine::Paths::persistentDataPath() / "services.json")
        << R"({"encryption_key": ")" + std::string(32, 'z') + "\"}";
    KWB::KWBServiceSettings::Reload();
    EXPECT_EQ(EncryptionTool().DecryptString(EncryptionTool(std::string(32, 'z')).EncryptString("hi")), "hi");
    EXPECT_THROW(EncryptionTool().DecryptString(built), CryptographicException);
    for (const auto& e : logLines())
        EXPECT_EQ(e.text.find(std::string(32, 'z')), std::string::npos);
}

} // namespace
