// The scene loader's offer list: building it from the marked types, registering, asking.
#include "framework/core/Utils.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneNames.h"

#include <algorithm>

namespace KWB::SceneManagement {

namespace {
// typeid on a reference to a polymorphic object gives its run-time class, so the log names the
// concrete offer.
std::string OfferName(const ISceneOffer& o) {
    return SceneNames::ClassName(typeid(o));
}
} // namespace

int SceneLoaderBase::SortByPriority(const ISceneOffer& x, const ISceneOffer& y) {
    int a = x.priority(), b = y.priority();
    // Compares instead of subtracting, which could overflow for priorities far apart.
    return a < b ? -1 : (a > b ? 1 : 0);
}

void SceneLoaderBase::sortOffers() {
    auto& list = *s().offers_list;
    // Ascending and stable: equal priorities keep their order in the list. CheckAllOffers walks
    // from the end, so the highest priority is asked first and, among equals, the one added last.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return SortByPriority(*a, *b) < 0; });
}

void SceneLoaderBase::InitializeSceneOffers() {
    auto list = std::make_unique<std::vector<std::shared_ptr<ISceneOffer>>>();
    list->reserve(4);
    // Stored before any offer is created, so an AddOffer call made during creation finds a list
    // and does not start this method again.
    s().offers_list = std::move(list);
    std::vector<InitializeSceneOfferAttribute::Entry> marked;
    try {
        marked = InitializeSceneOfferAttribute::Marked();
    } catch (const std::exception& e) {
        Utils::LogException(e, logTag() + "create offer");
        marked.clear();
    } catch (...) {
        Utils::LogException(std::current_exception(), logTag() + "create offer");
        marked.clear();
    }
    for (const auto& entry : marked) {
        if (!entry.create) {
            LogMessage("Offer " + entry.fullName + " are not ISceneOffer", true);
            continue;
        }
        // Each entry has its own try block, so one failing offer is logged and the rest are still
        // created.
        try {
            std::shared_ptr<ISceneOffer> offer = entry.create();
            if (!offer || offer->IsEmpty()) continue;
            s().offers_list->push_back(std::move(offer));
        } catch (const std::exception& e) {
            Utils::LogException(e, logTag() + "create offer");
        } catch (...) {
            Utils::LogException(std::current_exception(), logTag() + "create offer");
        }
    }
    if (!s().offers_list->empty()) sortOffers();
    LogMessage("Initialize Scene Offers count: " + std::to_string(s().offers_list->size()));
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    if (!offer || offer->IsEmpty()) return;
    // Builds the marked offers first; otherwise the list made here would keep them from ever being
    // created.
    if (!s().offers_list) InitializeSceneOffers();
    auto& list = *s().offers_list;
    // Compares pointers: the same object is not added twice, but two objects of one class can both
    // be listed.
    if (std::find(list.begin(), list.end(), offer) != list.end()) return;
    list.push_back(offer);
    sortOffers();
    if (debug()) LogMessage("Add Scene Offer: " + OfferName(*offer) + ":" + offer->OfferScene().value_or(""));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    auto& list = s().offers_list;
    if (!offer || !list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == offer; });
    if (it == list->end()) return;
    // Logged before the erase, which makes the iterator invalid.
    if (debug())
        LogMessage("Remove Scene Offer: " + OfferName(**it) + ":" + (*it)->OfferScene().value_or(""));
    list->erase(it);
}

void SceneLoaderBase::LogOffer(int index, const std::string& message) {
    if (!debug()) return;
    auto& list = s().offers_list;
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
    auto& o = (*list)[static_cast<std::size_t>(index)];
    LogMessage(message + OfferName(*o) + ":" + o->OfferScene().value_or(""));
}

OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    if (!s().offers_list) InitializeSceneOffers();
    auto& list = *s().offers_list;
    // Even with no offers the transition has to be told to go on, since it waits for this answer.
    if (list.empty()) {
        LogMessage("Check Scene Offers skipped, offers not found");
        s().suspended_scene.reset();
        ContinueLaodSceneAfterOffers();
        return OfferReply::Skipped;
    }
    LogMessage("Check Scene Offers found: " + std::to_string(list.size()));
    // Going backwards means that erasing entry i shifts only offers already handled. With
    // priorities 1, 5 and 9 the order asked is 9, 5, 1.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(list.size())) continue; // an offer removed others while asked
        // The copy keeps the offer alive if it removes itself from the list during TryShow.
        std::shared_ptr<ISceneOffer> offer = list[static_cast<std::size_t>(i)];
        OfferReply reply = OfferReply::Skipped;
        try {
            if (!offer->IsValid()) {
                LogOffer(i, "Check Scene Offers removed invalid: ");
                list.erase(list.begin() + i);
                continue;
            }
            reply = offer->TryShow(current_scene, target_scene);
        } catch (const std::exception& e) {
            // An offer that throws counts as skipped, and the next one is asked.
            Utils::LogException(e, logTag() + "offer");
            continue;
        } catch (...) {
            Utils::LogException(std::current_exception(), logTag() + "offer");
            continue;
        }
        if (reply == OfferReply::ShownNoAds) {
            LogOffer(i, "Scene Offer redirect to " + GetTargetSceneName() + ": ");
            // Keeps the scene first asked for. target_scene is a by-value copy, so a redirect does
            // not change it: an offer turning "Game" into "Shop" leaves "Game" suspended.
            s().suspended_scene = target_scene;
            ContinueLaodSceneAfterOffers();
            return OfferReply::ShownNoAds;
        }
        if (reply == OfferReply::ShowWithAds) {
            s().suspended_scene.reset();
            LogOffer(i, "Scene Offer Shown with Ads: ");
            // Returns without continuing the load; the ads-closed subscription made in StaticAwake
            // does that later.
            return OfferReply::ShowWithAds;
        }
    }
    s().suspended_scene.reset();
    ContinueLaodSceneAfterOffers();
    return OfferReply::Skipped;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    // A scene that belongs to a listed offer is not recorded, so the previous scene stays the last
    // one outside the offers. The match is case-sensitive, and before the list is built every
    // scene is accepted.
    if (auto& list = s().offers_list)
        for (auto& o : *list)
            if (auto os = o->OfferScene(); os && *os == scene) return false;
    s().previous_scene = scene;
    return true;
}

} // namespace KWB::SceneManagement
