/*
 * Drives the loading widgets and PathInfo through their public calls. The widget test puts all
 * three widgets on one object and sends values through the static
 * SceneLoaderBase::ChangeLoadProgress, then reads the image, text and rect beside them, so
 * activation of that one object decides whether a value arrives. The PathInfo test needs no scene
 * and checks path building, equality and hashing.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenes/LoadingIndicator.h"
#include "framework/scenes/LoadingPercent.h"
#include "framework/scenes/LoadingProgressRect.h"
#include "framework/scenes/PathInfo.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

using namespace KWB::SceneManagement;

class LoadingWidgetsTest : public engine::testing::EngineFixture {};

TEST_F(LoadingWidgetsTest, WidgetsFollowProgressOnlyWhileEnabledAndResetWhenEnabled) {
    auto* go = engine::GameObject::Create("Loading");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* text = go->AddComponent<engine::Text>();
    go->SetActive(false);
    // The widgets join an inactive object, so the 0.3 sent below reaches no listener; the zero
    // fill and empty text after activation show that it is not replayed.
    go->AddComponent<LoadingIndicator>();
    go->AddComponent<LoadingPercent>();
    go->AddComponent<LoadingProgressRect>();
    SceneLoaderBase::ChangeLoadProgress(0.3f); // lost: not enabled yet
    go->SetActive(true);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
    EXPECT_EQ(text->text(), "");
    SceneLoaderBase::ChangeLoadProgress(0.45f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.45f);
    EXPECT_EQ(text->text(), "45.0 %");
    auto* rect = go->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.45f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.f);
    go->SetActive(false);
    SceneLoaderBase::ChangeLoadProgress(0.9f);
    // The fill keeps 0.45 although 0.9 was sent, so deactivating detaches the widget without
    // clearing what it showed.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.45f);
}

TEST_F(LoadingWidgetsTest, PathInfoResourcePathsAndEquality) {
    KWB::PathInfo table("LanguageText/Text", "");
    EXPECT_EQ(table.PathResource(KWB::Languages::Language::English), "LanguageText/Textenglish");
    EXPECT_EQ(table.PathResource(KWB::Languages::Language::None), "LanguageText/Text");
    EXPECT_EQ(table.PathResource(KWB::Languages::Language::None, true, true), "LanguageText/Text");
    KWB::PathInfo remote("https://cdn.example/a/b/", "t.json");
    EXPECT_TRUE(remote.IsHttps());
    // Of the folders a/b/ just the last one stays in front of the file name, giving b/t.json.
    EXPECT_EQ(remote.PathResource(KWB::Languages::Language::None, true, true), "b/t.json");
    KWB::PathInfo unique("x", true), shared("x", false);
    EXPECT_TRUE(unique.IsUnique());
    EXPECT_FALSE(shared.IsUnique());
    EXPECT_NE(unique, shared);
    EXPECT_EQ(unique, KWB::PathInfo("", "x"));
    // Equal values must hash alike, or an unordered container could not find one by the other.
    EXPECT_EQ(std::hash<KWB::PathInfo>()(unique), std::hash<KWB::PathInfo>()(KWB::PathInfo("", "x")));
}

} // namespace
