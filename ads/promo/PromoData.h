#pragma once
// The promotion set as the server sends it and the file keeps it: {"promo_set": [PromoItem, ...]}.
#include "ads/promo/PromoItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PromoPlugin {

class PromoData {
public:
    std::optional<std::vector<std::shared_ptr<PromoItem>>> promo_set;

    /// The set in the text; null with the reason in `error` when it is not one. Entries without an alias are
    /// dropped, and a weight that is not a finite number of at least 0 counts 0.
    static std::shared_ptr<PromoData> Parse(const std::string& text, std::string& error);
    std::string ToString() const;
};

} // namespace PromoPlugin
