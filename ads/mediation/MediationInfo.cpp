/*
 * Implements the identity of a mediation entry and the rules that leave it out on a device. The
 * identifier built from network and label is what the remote blacklist is matched against and what
 * the hash is made from. IsBlocked tries that blacklist first and then the entry's own system
 * version rules, which the small text helpers take apart.
 */
#include "ads/mediation/MediationInfo.h"

#include "ads/mediation/AdNetwork.h"
#include "ads/mediation/AdsSettings.h"
#include "engine/core/Log.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/Utils.h"

#include <charconv>
#include <cstdio>
#include <functional>

namespace KWB::ADS::Mediation {

namespace {
// Returns a view into the given text, so that text must outlive the result; blank text gives an
// empty view.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Accepts the text only if the whole of it is a number: "12.5" is read, "12.5x" is refused.
bool ReadNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> SplitCommas(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t comma = s.find(',', start);
        if (comma == std::string_view::npos) comma = s.size();
        // Empty parts are dropped, so "<12,,13" gives "<12" and "13".
        if (comma > start) parts.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}
} // namespace

MediationInfo::MediationInfo(std::string net_) : net(std::move(net_)) {}

MediationInfo::MediationInfo(std::string net_, std::string label, std::string settings_, int lvl)
    : net(std::move(net_)), label_(std::move(label)), settings(std::move(settings_)), lvl_(lvl) {}

MediationInfo MediationInfo::CreateKWBTargetLow() {
    return MediationInfo(AdNetwork::KWBTarget, "Endless", "", 0);
}

std::string MediationInfo::identifier() const {
    return label_.empty() ? net : net + "_" + label_;
}

void MediationInfo::SetLoadingModeDefault(LoadingNetMode mode) {
    if (load_mode == LoadingNetMode::Unknown) load_mode = mode;
}

std::int32_t MediationInfo::GetHashCode() const {
    const auto h = static_cast<std::uint32_t>(std::hash<std::string>{}(identifier()));
    // Added as unsigned, where overflow wraps; in signed arithmetic it would be undefined. Entries
    // that compare equal have the same identifier and therefore the same hash.
    return static_cast<std::int32_t>(h + 1442482158u);
}

std::string MediationInfo::ToString() const {
    return settings.empty() ? identifier() + " with no settings" : identifier() + " with " + settings;
}

bool MediationInfo::IsBlocked() const {
    try {
        if (const auto& list = AdsSettings::Remote::networksBlacklist()) {
            const std::string id = identifier();
            for (const std::string& raw : *list) {
                std::string_view item = Trim(raw);
                if (item.empty()) continue;
                // A trailing star matches by prefix: "KWBTarget*" blocks "KWBTarget_Endless". A
                // lone star leaves an empty prefix and blocks every entry.
                if (item.back() == '*') {
                    if (std::string_view(id).starts_with(item.substr(0, item.size() - 1))) return true;
                } else if (item == id) {
                    return true;
                }
            }
        }
    } catch (const std::exception& e) {
        // A failure here is only logged, so the system version rules below still apply.
        Utils::LogException(e, AdsSettings::log_tag() + "blacklist net");
    }
    try {
        if (blacklist_os.empty()) return false;
        return IsBlockedForOS(Utility::NativeUtils::GetSystemVersion());
    } catch (const std::exception& e) {
        Utils::LogException(e, AdsSettings::log_tag() + "blacklist OS");
        return false;
    }
}

// The entry is blocked as soon as one rule matches. For version 13 and the rules "<12, 13", the
// first fails because 13 is not below 12, and the second becomes "13.0", equals the formatted
// version and blocks.
bool MediationInfo::IsBlockedForOS(float version) const {
    if (blacklist_os.empty() || version < 0) return false;
    char n1[32];
    std::snprintf(n1, sizeof n1, "%.1f", static_cast<double>(version));
    for (std::string_view raw : SplitCommas(blacklist_os)) {
        std::string_view part = Trim(raw);
        if (part.empty()) continue;
        if (part.front() == '<' || part.front() == '>') {
            float limit = 0;
            if (!ReadNumber(Trim(part.substr(1)), limit)) {
                engine::Log::Debug("Parse " + std::string(part) + ": not a number");
                // An unreadable limit drops this rule alone; the remaining ones are still checked.
                continue;
            }
            // Both limits are exclusive: "<12" does not block 12.0.
            if (part.front() == '<' ? version < limit : version > limit) return true;
            continue;
        }
        std::string exact(part);
        if (exact.find('.') == std::string::npos) exact += ".0";
        if (exact == n1) return true;
    }
    return false;
}

} // namespace KWB::ADS::Mediation
