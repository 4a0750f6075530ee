/*
 * Holds the fixed table that ties a piece name and slot tag to the events raised on acceptance,
 * and searches it in order.
 */
#include "game/dress/DressPieces.h"

using E = DressEvent;

// Built on the first call and kept until the program ends, so pointers handed out by Find stay
// valid.
const std::array<DressPieceRow, 10>& DressPieces::Rows() {
    static const std::array<DressPieceRow, 10> rows{{
        {"super", kBodyTag, E::Super, std::nullopt},
        {"spider", kBodyTag, E::Spider, E::HideBody},
        {"bat", kBodyTag, E::Bat, std::nullopt},
        {"hulk", kBodyTag, E::Hulk, E::HideBody},
        {"iron", kBodyTag, E::Iron, E::HideBody},
        {"Maskbat", kHeadTag, E::BatMask, std::nullopt},
        {"Maskiron", kHeadTag, E::IronMask, std::nullopt},
        {"Maskspider", kHeadTag, E::SpiderMask, E::HideHead},
        {"Maskhulk", kHeadTag, E::HulkMask, E::HideHead},
        {"Masksuper", kHeadTag, E::SuperMask, std::nullopt},
    }};
    return rows;
}

const DressPieceRow* DressPieces::Find(std::string_view piece, std::string_view slotTag) {
    // Both parts must match: "bat" on "Body" finds its row, "bat" on "Head" gives null.
    for (const auto& r : Rows())
        if (r.piece == piece && r.slotTag == slotTag) return &r;
    return nullptr;
}
