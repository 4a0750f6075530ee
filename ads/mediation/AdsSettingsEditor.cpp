// The test order of development runs: "Dummy" entries in one of three layouts, merged with the local asset.
#include "ads/mediation/AdNetwork.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "framework/core/GetEditorPrefs.h"

namespace KWB::ADS {

// Gives the editor an order without a download, shaped by a preference: mode 0 has one Dummy
// entry, mode 1 thirty, mode 2 two KWBTarget entries and a Dummy.
std::shared_ptr<AdsSettings::Data> AdsSettings::CreateForEditor() {
    using Mediation::MediationInfo;
    auto order = std::make_shared<Data>();
    order->SetEmptyForOverwrite();
    const int mode = Utility::GetEditorPrefs::Int(editor_ad_mode_prefs, 0);
    std::vector<MediationInfo> entries;
    switch (mode) {
    case 0:
        entries.emplace_back(AdNetwork::Dummy);
        break;
    case 1:
        // Spreads the entries over three networks and three values of the last argument: i = 14
        // gives Dummy3 (14 % 3 + 1), the text 14 and the number 1 (14 / 10).
        for (int i = 0; i < 30; ++i) {
            MediationInfo info(std::string(AdNetwork::Dummy) + std::to_string(i % 3 + 1), std::to_string(i),
                               "", i / 10);
            info.load_mode = Mediation::LoadingNetMode::SingleRequest;
            entries.push_back(std::move(info));
        }
        break;
    case 2: {
        MediationInfo demo = MediationInfo::CreateKWBTargetLow();
        demo.label_ = MediationInfo::demo_id;
        demo.settings = MediationInfo::demo_id;
        entries.push_back(std::move(demo));
        entries.push_back(MediationInfo::CreateKWBTargetLow());
        entries.emplace_back(AdNetwork::Dummy);
        break;
    }
    // Other modes leave the provider list absent, and the merge at the end then takes the local
    // list.
    default:
        break;
    }
    if (!entries.empty()) {
        std::vector<int> indexes;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            indexes.push_back(i);
        order->providers = std::move(entries);
        auto asset = settings();
        if (asset && asset->HasEntries()) {
            // An enabled type gets the positions of all entries; one whose local list is empty
            // stays off, as the merge below would clear it anyway.
            order->Banner = asset->Banner.empty() ? std::vector<int>{} : indexes;
            order->Interstitial = asset->Interstitial.empty() ? std::vector<int>{} : indexes;
            order->Rewarded = asset->Rewarded.empty() ? std::vector<int>{} : indexes;
        } else {
            AdsManager::LogError(
                "AdsSettings have no providers. Perhaps an error has occurred and you need to "
                "activate the Ad types in Window/AdsSettings.");
            order->Banner = order->Interstitial = order->Rewarded = indexes;
        }
    }
    AdsManager::Log("AdsRemoteSettings loaded for Editor with mode " + std::to_string(mode));
    // With false here, a mode that makes no entries would end without a provider list.
    if (auto asset = settings()) order->Overwrite(*asset, true);
    return order;
}

} // namespace KWB::ADS
