/*
 * Checks the full-screen fade: its cover object, the opacity job, the receivers told about
 * darkness and visibility, and the callback given to each fade. Receivers and callbacks write into
 * one shared list, so a single comparison shows their order. The cover is made on first use by
 * calls such as SetAlpha or FadeScreen, and the fade also works without one when the assets hold
 * no template. Expected opacities rest on frames of 1/64 s, so 16 steps make a quarter second.
 */
#include "framework/core/ServiceContainer.h"
#include "framework/core/ServiceFade.h"

#include "engine/assets/Resources.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace {

using KWB::ServiceFade;

// Notes each event as name and kind in a list owned by the fixture, which must outlive the
// recorder.
struct Recorder : KWB::IFadeCallbackReceiver {
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnScreenBeganToGetDark() override { log->push_back(name + ":dark"); }
    void OnScreenBecameFullyVisible() override { log->push_back(name + ":visible"); }
};

class FadeTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    // This and coverActive use the agent unchecked, so they are valid only once a cover exists.
    engine::CanvasGroup* group() { return ServiceFade::agent()->fade_group(); }
    bool coverActive() { return ServiceFade::agent()->gameObject()->activeSelf(); }
    // Takes its text by value because the fade may run the action many frames later.
    ServiceFade::Action note(std::string what) {
        return ServiceFade::Action([this, what] { calls.push_back(what); });
    }
};

TEST_F(FadeTest, CoverIsTheCanvasFirstChildAndStartsHidden) {
    engine::GameObject* other = engine::GameObject::Create("Other", true);
    // Another child is placed first; otherwise the cover would be at the front merely by being
    // alone.
    other->transform()->SetParent(KWB::ServiceContainer::canvas_container(), false);
    ServiceFade::SetAlpha(0);
    ServiceFade* fade = ServiceFade::agent();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(KWB::ServiceContainer::canvas_container()->children().front(), fade->transform());
    EXPECT_FALSE(coverActive());
    ASSERT_EQ(fade->children().size(), 4u); // the loading pieces and the game's logo
    EXPECT_EQ(fade->children()[0]->name(), "LoadingIndicator");
    ServiceFade::ShowLoadingUI();
    for (auto& ch : fade->children())
        EXPECT_TRUE(ch->activeSelf());
    ServiceFade::HideLoadingUI();
    for (auto& ch : fade->children())
        EXPECT_FALSE(ch->activeSelf());
}

TEST_F(FadeTest, FadeOutAndBackTellReceiversInOrderOnUnscaledTime) {
    ServiceFade::AddReceiver(&a);
    ServiceFade::AddReceiver(&b);
    ServiceFade::AddReceiver(&a); // once per event
    // With game time stopped, the fade can advance only on unscaled time.
    engine::Time::timeScale(0);
    const engine::Color red{1, 0, 0, 1};
    EXPECT_TRUE(ServiceFade::FadeScreen(1, 0.5f, note("out done"), red));
    // Darkness is announced inside FadeScreen, before any frame runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:dark", "b:dark"}));
    EXPECT_TRUE(coverActive());
    EXPECT_EQ(ServiceFade::agent()->background()->color(), red);
    // 0.25 s of a 0.5 s fade gives 0.5. One frame changes the opacity by 1/32, about 0.031, so the
    // tolerance allows for one frame more or less.
    Step(16); // a quarter second of real time
    EXPECT_NEAR(group()->alpha(), 0.5f, 0.04f);
    // Makes 36 frames in all, past the 32 that the fade needs.
    Step(20);
    EXPECT_FLOAT_EQ(group()->alpha(), 1);
    EXPECT_EQ(calls.back(), "out done");
    calls.clear();
    // No colour is passed, so the background must return to its default instead of staying red.
    ServiceFade::FadeScreen(0, 0.5f, note("in done"));
    EXPECT_EQ(ServiceFade::agent()->background()->color(), ServiceFade::agent()->default_color());
    Step(40);
    // Visibility is announced at the end of the fade, unlike darkness, and still before the fade's
    // own callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:visible", "b:visible", "in done"}));
    EXPECT_FALSE(coverActive());
}

TEST_F(FadeTest, PrepareDecodesTheCoverPicturesAsideWithoutMakingTheCover) {
    engine::InstallImageDecoder();
    ServiceFade::Prepare();
    // Prepare only starts loading the pictures; the cover must not exist until something needs it.
    EXPECT_EQ(ServiceFade::agent(), nullptr);
    const char* pictures[] = {"Sprites/UI/star_full", "Sprites/Logos/logo_0"}; // those of engine components
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const char* path : pictures) {
        SCOPED_TRACE(path);
        sprites.push_back(engine::Resources::Load<engine::Sprite>(path));
        ASSERT_TRUE(sprites.back() && sprites.back()->texture());
        EXPECT_TRUE(sprites.back()->texture()->deferred());
    }
    ServiceFade::SetAlpha(0);
    ASSERT_NE(ServiceFade::agent(), nullptr);
    auto star = engine::Resources::Locate(typeid(engine::Sprite), pictures[0]);
    // Decodes the same file directly as the reference, to show that the deferred way ends with
    // identical pixels.
    auto direct = engine::ImageDecoder::DecodeFile(star, "star");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(sprites[0]->texture()->pixels(), direct->pixels());
}

// One row: whether the cover template exists, the opacity to jump to, and which of the two events
// must follow.
struct Threshold {
    bool cover;
    float target;
    bool dark, visible;
};

TEST_F(FadeTest, ReceiverThresholdsWithAndWithoutCover) {
    // The limits depend on the cover. A target of 0.95 counts as dark with it but not without it,
    // where 0.995 does; 0.02 is not yet visible with it, while 0.05 already is without it. Targets
    // between the limits tell nobody.
    const Threshold table[] = {
        {true, 0.95f, true, false},  {true, 0.5f, false, false},   {true, 0.02f, false, false},
        {true, 0.005f, false, true}, {false, 0.995f, true, false}, {false, 0.95f, false, false},
        {false, 0.5f, false, false}, {false, 0.05f, false, true},
    };
    for (const Threshold& t : table) {
        if (!t.cover)
            RestartWith(makeAssets({"Empty"})); // no "FadeScreen" template
        else
            RestartWith(sourceAssets());
        ServiceFade::AddReceiver(&a);
        calls.clear();
        bool done = false;
        // A duration of 0 finishes within the call, so done is checked without a step.
        ServiceFade::FadeScreen(t.target, 0, ServiceFade::Action([&] { done = true; }));
        SCOPED_TRACE(std::to_string(t.cover) + " " + std::to_string(t.target));
        EXPECT_TRUE(done);
        EXPECT_EQ(ServiceFade::agent() != nullptr, t.cover);
        const bool dark = !calls.empty() && calls[0] == "a:dark";
        const bool visible = !calls.empty() && calls[0] == "a:visible";
        EXPECT_EQ(dark, t.dark);
        EXPECT_EQ(visible, t.visible);
        EXPECT_LE(calls.size(), 1u);
        // Without a template agent() is null, and coverActive would dereference it.
        if (t.cover) {
            EXPECT_EQ(coverActive(), t.target > 0.9f);
        }
    }
}

TEST_F(FadeTest, NewFadeInterruptsTheRunningOneAndRunsItsCallbackAtOnce) {
    // Jumps to full darkness before the receiver is added, so this first event stays out of the
    // list.
    ServiceFade::FadeScreen(1, 0, ServiceFade::Action{});
    ServiceFade::AddReceiver(&a);
    ServiceFade::FadeScreen(0, 1, note("first"));
    // 32 of the 64 frames in one second.
    Step(32); // half way
    const float mid = group()->alpha();
    EXPECT_NEAR(mid, 0.5f, 0.03f);
    clearLog();
    ServiceFade::FadeScreen(1, 1, note("second"));
    // The interrupted fade's callback runs at once, before the new fade announces darkness.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "a:dark"})); // no "visible" for the interrupted fade
    EXPECT_TRUE(logged("ServieFade ► The current dimming operation is interrupted to start a new one."));
    EXPECT_NEAR(group()->alpha(), mid + 0.5f / 64, 1e-4f); // the new job took its first step only
    // Speed from the current opacity: the rest of the way takes the whole second.
    Step(32);
    // Now 33 of 64 steps are done, giving about 0.76. At a fixed speed of 1/64 per frame the
    // opacity would already have reached 1.
    EXPECT_LT(group()->alpha(), 1);
    Step(34);
    EXPECT_FLOAT_EQ(group()->alpha(), 1);
    EXPECT_EQ(calls.back(), "second");
}

TEST_F(FadeTest, SetAlphaInterruptsWithoutReceiversOrActivation) {
    ServiceFade::AddReceiver(&a);
    // A target of 0.5 lies between the limits, so starting this fade tells the receiver nothing
    // and only the callback can appear in the list.
    ServiceFade::FadeScreen(0.5f, 1, note("cb"));
    ServiceFade::SetAlpha(0.8f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb"}));
    EXPECT_FLOAT_EQ(group()->alpha(), 0.8f);
    // Opacity and activity are separate: SetAlpha leaves the cover inactive even at 0.8.
    EXPECT_FALSE(coverActive());
    EXPECT_EQ(ServiceFade::fadeJob(), nullptr);
}

TEST_F(FadeTest, ThrowingReceiverIsLoggedAndOthersStillTold) {
    struct Thrower : KWB::IFadeCallbackReceiver {
        void OnScreenBeganToGetDark() override { throw std::runtime_error("boom"); }
        void OnScreenBecameFullyVisible() override {}
    } thrower;
    ServiceFade::AddReceiver(&thrower);
    ServiceFade::AddReceiver(&a);
    ServiceFade::CallEventBeganToGetDark();
    // The second round shows that a receiver that threw is neither dropped nor keeps the next one
    // from its call.
    ServiceFade::CallEventBeganToGetDark();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:dark", "a:dark"}));
    EXPECT_EQ(countLogged("boom"), 2); // stays registered
    EXPECT_EQ(ServiceFade::FindReceiver<Recorder>(), &a);
    ServiceFade::RemoveReceiver<Recorder>();
    EXPECT_EQ(ServiceFade::FindReceiver<Recorder>(), nullptr);
}

} // namespace
