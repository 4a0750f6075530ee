// The promotion carousel: swipes and the decay of the speed, the clones that fill the mask, the entries the
// icons show, the store link of an icon and the view that stays off where additional ads are not allowed.
#include "ads/promo/MovableIcon.h"
#include "ads/promo/PromoAnimatedUI.h"
#include "ads/promo/PromoButton.h"
#include "ads/promo/PromoModule.h"

#include "engine/core/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using PromoPlugin::MovableObject;
using PromoPlugin::PromoAnimatedUI;
using PromoPlugin::PromoButton;
using PromoPlugin::PromoItem;

class PromoWidgetsTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> opened;
    void SetUp() override {
        EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android);
        RestartWith(sourceAssets());
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        EngineFixture::TearDown();
    }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, float w, float h) {
        auto* rt =
            static_cast<engine::RectTransform*>(engine::GameObject::Create(name, parent, true)->transform());
        rt->sizeDelta({w, h});
        return rt;
    }
    PromoAnimatedUI* Carousel(int entries) {
        auto* root = engine::GameObject::Create("Carousel", nullptr, true);
        auto* ui = root->AddComponent<PromoAnimatedUI>();
        for (int i = 0; i < entries; ++i) {
            auto item = std::make_shared<PromoItem>();
            item->app_alias = "com.kwb.game" + std::to_string(i);
            ui->items.push_back(item);
        }
        return ui;
    }
};

TEST_F(PromoWidgetsTest, SwipesPushTheSpeedWithinItsLimits) {
    struct Case {
        engine::Vector2 to;
        float before, after;
        bool focusAfter;
    } cases[] = {
        {{0, 20}, 1, 1, true},    // within 20 units: nothing
        {{15, 15}, 1, 0, false},  // 21.2 units along the diagonal: set below
        {{0, 40}, 1, 4, false},   // 40 above: +3
        {{0, -40}, 1, -2, false}, // 40 below: -3
        {{0, 400}, 1, 10, false}, // push capped at 15, factor at 10
        {{0, -400}, -9, -10, false},
    };
    // (15, 15) lies 21.2 units away: past the threshold, with a push of 1.59 upwards.
    cases[1].after = 1 + std::sqrt(450.f) / 20 * 1.5f;
    auto* ui = Carousel(2);
    for (const Case& c : cases) {
        ui->focus = true;
        ui->touch_pos = {0, 0};
        ui->my_time_scale = c.before;
        ui->ProcessSwipe(c.to);
        EXPECT_FLOAT_EQ(ui->my_time_scale, c.after) << c.to.x << "," << c.to.y;
        EXPECT_EQ(ui->focus, c.focusAfter) << c.to.x << "," << c.to.y;
    }
}

TEST_F(PromoWidgetsTest, APushDecaysTowardsItsSignAndSnaps) {
    for (float start : {10.f, -10.f}) {
        auto* ui = Carousel(2);
        ui->my_time_scale = start;
        float last = start;
        int frames = 0;
        while (ui->my_time_scale != (start > 0 ? 1.f : -1.f) && frames < 64 * 60) {
            Step();
            ++frames;
            EXPECT_LE(std::fabs(ui->my_time_scale), std::fabs(last));
            EXPECT_GE(std::fabs(ui->my_time_scale), 1.f);
            last = ui->my_time_scale;
        }
        EXPECT_EQ(ui->my_time_scale, start > 0 ? 1.f : -1.f) << start;
        EXPECT_GT(frames, 64); // a slow decay, not a jump
        Step();
        EXPECT_FLOAT_EQ(ui->saved_speed, ui->my_time_scale * 25.f / 64.f);
    }
}

TEST_F(PromoWidgetsTest, TheTouchHeightSetsTheSpeedUnlessTheTopIsZero) {
    auto* ui = Carousel(2);
    auto* area = Rect("Area", nullptr, 200, 100);
    ui->scroller = engine::Ref<engine::RectTransform>(area);
    area->pivot({0.5f, 0}); // rectangle from y 0 to 100
    ui->SetSpeedFromHeight({0, 50});
    EXPECT_FLOAT_EQ(ui->my_time_scale, -7.5f);
    ui->SetSpeedFromHeight({0, 500}); // clamped to the top
    EXPECT_FLOAT_EQ(ui->my_time_scale, -15.f);
    area->pivot({0.5f, 1}); // from -100 to 0: the top is 0
    ui->my_time_scale = 2;
    ui->SetSpeedFromHeight({0, -50});
    EXPECT_FLOAT_EQ(ui->my_time_scale, 2.f);
}

TEST_F(PromoWidgetsTest, ClonesFillTheMaskToTheLeftOfTheStrip) {
    EXPECT_EQ(MovableObject::GetNecessaryItems(1000, 300), 3);
    EXPECT_EQ(MovableObject::GetNecessaryItems(100, 300), 1);
    EXPECT_EQ(MovableObject::GetNecessaryItems(1000, 0), 1);
    auto* root = Rect("Root", nullptr, 1200, 200);
    auto* mask = Rect("Mask", root, 1000, 150);
    auto* strip = Rect("Strip", mask, 300, 150);
    auto* movable = root->gameObject()->AddComponent<MovableObject>();
    movable->obj = engine::Ref<engine::RectTransform>(strip);
    movable->mask = engine::Ref<engine::RectTransform>(mask);
    Step();
    ASSERT_EQ(movable->items_to_move.size(), 4u);
    EXPECT_NEAR(strip->position().x, 350, 1e-3); // its right edge on the mask's right edge
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(movable->items_to_move[i]->position().x, 350 - 300.f * static_cast<float>(i), 1e-3);
    // Moving right, the strip leaves the mask once its left edge passes the mask's right edge, and goes
    // back by the whole chain.
    movable->Move(200);
    EXPECT_NEAR(strip->position().x, 550, 1e-3);
    movable->Move(150);
    EXPECT_NEAR(strip->position().x, 700 - 1200, 1e-3);
    EXPECT_NEAR(movable->items_to_move[1]->position().x, 400, 1e-3);
}

TEST_F(PromoWidgetsTest, IconsShowEntriesInTurnAndWrappedIconsTheNextOne) {
    auto* ui = Carousel(2);
    std::vector<PromoButton*> icons;
    for (int i = 0; i < 3; ++i)
        icons.push_back(engine::GameObject::Create("Icon", nullptr, true)->AddComponent<PromoButton>());
    for (auto* icon : icons)
        ui->OnItemRepositioned(icon, 3);
    EXPECT_EQ((std::vector<int>{icons[0]->GetIndex(), icons[1]->GetIndex(), icons[2]->GetIndex()}),
              (std::vector<int>{0, 1, 0}));
    ui->saved_speed = 0.4f;
    ui->OnItemRepositioned(icons[0], 3);
    EXPECT_EQ(icons[0]->GetIndex(), 1);
    ui->OnItemRepositioned(icons[1], 3);
    EXPECT_EQ(icons[1]->GetIndex(), 0);
    EXPECT_EQ(icons[1]->app_alias, "com.kwb.game0");
}

TEST_F(PromoWidgetsTest, AnIconOpensOnlyAStoreIdWithCampaignTags) {
    auto* button = engine::GameObject::Create("Icon", nullptr, true)->AddComponent<PromoButton>();
    for (const char* alias : {"", "../../x", "com.kwb&evil=1"}) {
        button->app_alias = alias;
        button->Action();
    }
    EXPECT_TRUE(opened.empty());
    button->app_alias = "com.kwb.colors";
    button->Action();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("id=com.kwb.colors"), std::string::npos) << opened[0];
    EXPECT_NE(opened[0].find("utm_source%3DPromoBox"), std::string::npos) << opened[0];
}

TEST_F(PromoWidgetsTest, WithoutAdditionalAdsTheViewSwitchesItselfOff) {
    setPlatform(engine::RuntimePlatform::LinuxPlayer);
    RestartWith(sourceAssets());
    auto* root = engine::GameObject::Create("Carousel", nullptr, true);
    engine::GameObject::Create("Child", root->transform(), true);
    root->AddComponent<PromoAnimatedUI>();
    Step();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(PromoPlugin::PromoModule::OnPackageReceived.empty());
}

} // namespace
