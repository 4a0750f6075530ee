#include "ads/service_window/TestHelper.h"

#include "ServiceWindowFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/ServiceContainer.h"

namespace {

using Helper = KWB::HiddenInformation::TestHelper;
using service_window_test::ServiceWindowFixture;

class TestHelperTest : public ServiceWindowFixture {
protected:
    Helper* helper = nullptr;
    void Fresh() override {
        ServiceWindowFixture::Fresh();
        helper = KWB::ServiceContainer::AddComponent<Helper>();
    }
};

TEST_F(TestHelperTest, ErrorLinesAreRecordedWithAtMostThreeStackLines) {
    std::string stack;
    for (int i = 1; i <= 10; ++i)
        stack += "frame " + std::to_string(i) + "\n\n";
    helper->HandleLog("boom", stack, engine::LogType::Exception);
    helper->HandleLog("just a warning", "", engine::LogType::Warning);
    helper->HandleLog("a line", "", engine::LogType::Log);
    EXPECT_EQ(helper->errorsCount, 1);
    EXPECT_EQ(helper->errorsList, "-- boom\n > frame 1\n > frame 2\n > frame 3\n\n");

    engine::Log::Error("from the log");
    EXPECT_EQ(helper->errorsCount, 2);
    EXPECT_NE(helper->errorsList.find("-- from the log\n"), std::string::npos);
    engine::Object::DestroyImmediate(helper);
    engine::Log::Error("after removal");
    Step(1);
}

TEST_F(TestHelperTest, TheSliderSetsTheTimeScaleInHalfStepsAndAudioFollowsIt) {
    for (auto [value, scale] :
         std::vector<std::pair<float, float>>{{6, 3}, {0, 0}, {3.7f, 1.5f}, {5.99f, 2.5f}}) {
        helper->OnSliderChanged(value);
        EXPECT_EQ(engine::Time::timeScale(), scale) << value;
    }
    EXPECT_TRUE(KWB::AudioController::GetGroup(KWB::StreamGroup::MUSIC)->HandleTimeScale());
    EXPECT_TRUE(KWB::AudioController::GetGroup(KWB::StreamGroup::FX)->HandleTimeScale());
}

TEST_F(TestHelperTest, TheStatusBlockMarksLowFrameRates) {
    for (auto [fps, mark] : std::vector<std::pair<int, std::string>>{
             {12, "<color=red> FPS: 12</color>"}, {30, "<color=orange> FPS: 30</color>"}, {55, " FPS: 55"}}) {
        helper->lastFPS = fps;
        const std::string text = helper->BuildSystemInfo();
        EXPECT_NE(text.find(mark), std::string::npos) << text;
        if (fps == 55) {
            EXPECT_EQ(text.find("<color"), std::string::npos) << text;
        }
    }
    Step(70);
    EXPECT_EQ(helper->lastFPS, 64);
    EXPECT_NE(helper->totalSystemInfo.find("Scene: <b>Menu</b> : 1 sec\nInter: "), std::string::npos)
        << helper->totalSystemInfo;
    EXPECT_NE(helper->totalSystemInfo.find("\nBanner: HIDDEN (Total 0 sec)\nTime: 00:01"), std::string::npos)
        << helper->totalSystemInfo;
}

TEST_F(TestHelperTest, ShownAdsAreCounted) {
    KWB::ADS::Core::AdsInterop::OnInterstitialShown();
    KWB::ADS::Core::AdsInterop::OnRewardedShown();
    EXPECT_EQ(helper->interShownCount, 2);
}

} // namespace
