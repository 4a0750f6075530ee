/*
 * Checks that the native helpers choose their source by runtime platform: the Java bridge on
 * Android, a local answer on Linux and iOS. A test calls StartOn first, which sets the platform,
 * restarts the engine and registers two fake Java classes with canned answers. The fake plugin
 * records the calls it receives, so the tests can check what was sent as well as what came back.
 */
#include "framework/core/NativeUtils.h"

#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/JavaException.h"
#include "engine/platform/Screen.h"
#include "engine/testing/EngineFixture.h"

namespace {

using engine::android::FakeJavaClass;
using engine::android::JavaBridge;
using engine::android::Value;
using KWB::Utility::NativeUtils;

class NativeUtilsTest : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<FakeJavaClass> plugin = std::make_shared<FakeJavaClass>(NativeUtils::kPluginClass);
    std::shared_ptr<FakeJavaClass> build = std::make_shared<FakeJavaClass>("android.os.Build$VERSION");

    void StartOn(engine::RuntimePlatform platform) {
        setPlatform(platform);
        RestartWith(sourceAssets());
        // The canned 42.5 does not depend on the argument, so getting it back for 12 dp shows that
        // the plugin's answer is passed through and not computed locally.
        plugin->ReturnsStatic("convertDpToPixel", Value(42.5f));
        // Deliberately out of order, so that sorting by the helper becomes visible.
        plugin->ReturnsStatic("filterInstalledApps", Value(std::vector<std::int32_t>{3, 0, 2}));
        build->StaticField("SDK_INT", Value(33));
        JavaBridge::RegisterClass(plugin);
        JavaBridge::RegisterClass(build);
    }
};

TEST_F(NativeUtilsTest, AndroidAsksThePluginAndSortsTheInstalledIndexes) {
    StartOn(engine::RuntimePlatform::Android);
    EXPECT_FLOAT_EQ(NativeUtils::ConvertDpToPixel(12.f), 42.5f);
    // Four identifiers make 3 the highest valid index, so nothing is dropped here and the result
    // differs from the canned answer just in its order.
    EXPECT_EQ(NativeUtils::FilterInstalledAppsIndexes({"com.a", "com.b", "com.c", "com.d"}),
              (std::vector<int>{0, 2, 3}));
    EXPECT_FLOAT_EQ(NativeUtils::GetSystemVersion(), 33.f);

    auto calls = plugin->calls();
    // The system version comes from a static field of the other class, so it adds no call to the
    // plugin's list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "convertDpToPixel");
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].kind(), Value::Kind::Float);
    EXPECT_FLOAT_EQ(calls[0].args[0].as<float>(), 12.f);
    // Every identifier is followed by a line feed, the last one included.
    EXPECT_EQ(calls[1].method, "filterInstalledApps");
    ASSERT_EQ(calls[1].args.size(), 1u);
    EXPECT_EQ(calls[1].args[0].as<std::string>(), "com.a\ncom.b\ncom.c\ncom.d\n");
}

TEST_F(NativeUtilsTest, AndroidDropsIndexesOutsideTheList) {
    StartOn(engine::RuntimePlatform::Android);
    // Two identifiers leave 0 and 1 as valid indexes. 5 and -1 are plainly outside, and 2 equals
    // the count, which tests the upper boundary; 1 alone remains.
    plugin->ReturnsStatic("filterInstalledApps", Value(std::vector<std::int32_t>{5, 1, -1, 2}));
    EXPECT_EQ(NativeUtils::FilterInstalledAppsIndexes({"com.a", "com.b"}), std::vector<int>{1});
    plugin->ReturnsStatic("filterInstalledApps", Value(std::vector<std::int32_t>{}));
    EXPECT_TRUE(NativeUtils::FilterInstalledAppsIndexes({}).empty());
    EXPECT_EQ(plugin->calls().back().args.at(0).as<std::string>(), "");
}

TEST_F(NativeUtilsTest, AndroidBridgeErrorsReachTheCaller) {
    StartOn(engine::RuntimePlatform::Android);
    // StartOn has registered both names, so they have to be taken away again before a failing
    // lookup can be tested.
    JavaBridge::UnregisterClass(NativeUtils::kPluginClass);
    JavaBridge::UnregisterClass("android.os.Build$VERSION");
    EXPECT_THROW(NativeUtils::ConvertDpToPixel(1), engine::android::JavaException);
    EXPECT_THROW(NativeUtils::FilterInstalledAppsIndexes({"com.a"}), engine::android::JavaException);
    EXPECT_THROW(NativeUtils::GetSystemVersion(), engine::android::JavaException);

    // A plugin without the method, or a field of the wrong kind, fails the same way.
    auto bare = std::make_shared<FakeJavaClass>(NativeUtils::kPluginClass);
    JavaBridge::RegisterClass(bare);
    auto wrong = std::make_shared<FakeJavaClass>("android.os.Build$VERSION");
    // The field exists but holds text where StartOn puts an integer.
    wrong->StaticField("SDK_INT", Value("33"));
    JavaBridge::RegisterClass(wrong);
    EXPECT_THROW(NativeUtils::ConvertDpToPixel(1), engine::android::JavaException);
    EXPECT_THROW(NativeUtils::GetSystemVersion(), engine::android::JavaException);
}

TEST_F(NativeUtilsTest, OtherPlatformsAnswerLocallyWithoutTheBridge) {
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::IPhonePlayer}) {
        StartOn(platform);
        // Expected pixels are dp * dpi / 160: 10 dp at 320 dpi gives 20, and 2 dp at 480 dpi gives
        // 6.
        for (auto [dpi, dp, px] :
             {std::tuple{160.f, 10.f, 10.f}, std::tuple{320.f, 10.f, 20.f}, std::tuple{480.f, 2.f, 6.f}}) {
            engine::Screen::dpi(dpi);
            EXPECT_FLOAT_EQ(NativeUtils::ConvertDpToPixel(dp), px) << dpi;
        }
        EXPECT_TRUE(NativeUtils::FilterInstalledAppsIndexes({"com.a", "com.b"}).empty());
        // The two platforms differ just in the system version: Linux reports -1, while iOS reports
        // a positive number.
        if (platform == engine::RuntimePlatform::LinuxPlayer) {
            EXPECT_FLOAT_EQ(NativeUtils::GetSystemVersion(), -1.f);
        } else {
            EXPECT_GT(NativeUtils::GetSystemVersion(), 0.f); // major.minor of the system text
        }
        // The fakes are registered here too, so an empty call list means the bridge was left
        // unused, not that it was unavailable.
        EXPECT_TRUE(plugin->calls().empty());
        EXPECT_TRUE(build->calls().empty());
    }
}

} // namespace
