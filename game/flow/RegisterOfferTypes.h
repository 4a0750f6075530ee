#pragma once

/// Marks the game's scene offers, in declaration order.
void RegisterOfferTypes();
