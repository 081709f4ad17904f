// The things at the checkout: the basket `bucket`, the till `scan` with its price display `rate`, the scanner slot
// `objjk`, the bag `bucket1`, the card `money1` and the carried item `obj`.
#pragma once

#include "levels/shopping/checkout.h"

namespace saporia {

// The frame of the price display that shows the total. Frame k + 1 shows the sum of the first k items.
inline constexpr int kTotalFrame = 14;

// Into `parent`: the level itself, or a hidden node that has the scene's pictures rasterised before it is needed.
void buildCheckoutScene(Level& level, Node& parent, const Stock& stock, const Checkout::Places& places);

}  // namespace saporia
