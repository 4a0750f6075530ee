/*
 * Checks how external links and URL buttons behave once they are bound to game objects. A link
 * registers as an ordered view when its object becomes active, and the views manager then shows or
 * hides it according to what lies above it. Clicks on a URL component go through its button's
 * state and then the engine's opener, which is given a recording launcher here.
 */
#include "framework/core/ExternalLinkComponent.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/ui/ExternalLinksManager.h"
#include "framework/ui/OpenURL.h"

#include "engine/core/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace {

using KWB::OrderedViewsManager;

// Starts at -1 so that a view never told anything differs from one told hidden (0) or shown (1).
struct Dialog : KWB::IOrderedView {
    int visible = -1;
    void OnVisibilityChanged(bool v) override { visible = v; }
};

class BindingsTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> shown;
    KWB::ExternalLinkComponent* makeLink(const std::string& name, bool isStatic) {
        auto* go = engine::GameObject::Create(name);
        // The object stays inactive until is_static and both listeners are set, since activation
        // registers the link and fires the first show event at once.
        go->SetActive(false);
        auto* link = go->AddComponent<KWB::ExternalLinkComponent>();
        link->is_static = isStatic;
        // The name is captured by value because the listeners run long after the argument is gone.
        link->OnExternalLinkShow.AddListener([this, name] { shown.push_back(name + "+"); });
        link->OnExternalLinkHide.AddListener([this, name] { shown.push_back(name + "-"); });
        go->SetActive(true);
        return link;
    }
};

TEST_F(BindingsTest, StaticLinkHidesUnderADialogAndShowsWhenItCloses) {
    Dialog dialog;
    auto* link = makeLink("Static", true);
    // At -1000 the static link lies below the dialog's order 0, so adding the dialog covers it.
    EXPECT_EQ(OrderedViewsManager::first()->order, -1000);
    OrderedViewsManager::AddView(&dialog, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Static+", "Static-"}));
    OrderedViewsManager::RemoveView(&dialog);
    EXPECT_EQ(shown.back(), "Static+");
    link->gameObject()->SetActive(false); // disabling unregisters
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
}

TEST_F(BindingsTest, DynamicLinkGoesAboveAnOpenDialog) {
    Dialog dialog;
    OrderedViewsManager::AddView(&dialog, 0);
    makeLink("Dynamic", false);
    EXPECT_EQ(shown, (std::vector<std::string>{"Dynamic+"}));
    EXPECT_EQ(dialog.visible, 0);
    OrderedViewsManager::RemoveView(&dialog); // a plain view leaves before it goes
}

TEST_F(BindingsTest, LinksManagerRefusesNull) {
    KWB::ExternalLinksManager::AddLink(nullptr);
    KWB::ExternalLinksManager::DeleteLink(nullptr);
    EXPECT_TRUE(logged("ExternalLink Views: You trying add is NULL"));
    EXPECT_TRUE(logged("ExternalLink Views: You trying delete is NULL"));
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
}

TEST_F(BindingsTest, OpenUrlUsesTheSafeOpenerAndRespectsInteractable) {
    std::vector<std::string> opened;
    // Records the last argument, the address, instead of starting a browser. It refers to the
    // local vector, so it is taken out again before the test ends.
    engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    auto* go = engine::GameObject::Create("Link", true);
    auto* button = go->AddComponent<engine::Button>();
    auto* open = go->AddComponent<KWB::OpenURL>();
    open->URL = "https://example.org/page";
    engine::PointerEventData e;
    open->OnPointerClick(e);
    button->interactable(false);
    open->OnPointerClick(e);
    open->URL = "file:///etc/passwd";
    // Enabled again so that only the opener can stop the third click; one launch out of three
    // clicks is expected.
    button->interactable(true);
    open->OnPointerClick(e); // refused by the opener
    engine::UrlOpener::SetLauncher(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page"}));
}

} // namespace
