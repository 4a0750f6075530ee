#pragma once
// The dress-up pieces: the ten piece names, the slot tag each is accepted on, and the show and hide events a
// piece raises once it is on. Names are compared exactly.
#include "engine/core/Event.h"

#include <array>
#include <optional>
#include <string_view>

/// The show and hide events of the dress-up scene, in declaration order.
enum class DressEvent {
    Super,
    Spider,
    Iron,
    Hulk,
    Bat,
    IronMask,
    BatMask,
    SpiderMask,
    HulkMask,
    SuperMask,
    HideBody,
    HideHead
};

struct DressPieceRow {
    std::string_view piece;
    std::string_view slotTag;
    DressEvent show;
    std::optional<DressEvent> hide;
};

class DressPieces {
public:
    static constexpr std::string_view kBodyTag = "Body";
    static constexpr std::string_view kHeadTag = "Head";
    static constexpr std::string_view kMaskPrefix = "Mask";

    /// The rows in the order they are tried.
    static const std::array<DressPieceRow, 10>& Rows();
    /// The row of `piece` on a slot tagged `slotTag`, or null.
    static const DressPieceRow* Find(std::string_view piece, std::string_view slotTag);
    /// Whether the piece goes on the head ("Mask" prefix).
    static bool IsMask(std::string_view piece) { return piece.starts_with(kMaskPrefix); }
};

/// The event `e` of a class that declares the dress events by their names.
template <class C> engine::Event<>& DressEventOf(DressEvent e) {
    engine::Event<>* all[] = {&C::ActivateSuper,     &C::ActivateSpider,     &C::ActivateIron,
                              &C::ActivateHulk,      &C::ActivateBat,        &C::ActivateIronMask,
                              &C::ActivateBatMask,   &C::ActivateSpiderMask, &C::ActivateHulkMask,
                              &C::ActivateSuperMask, &C::HideBody,           &C::HideHead};
    return *all[static_cast<int>(e)];
}
