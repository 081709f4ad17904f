/*
 * Reads the style from the level file and builds the matching kind of shopping level.
 */
#include "levels/shopping/shopping.h"

#include "levels/shopping/hint_shake_level.h"
#include "levels/shopping/sorting_level.h"
#include "levels/shopping/supermarket_level.h"

namespace saporia {

std::unique_ptr<Level> makeShoppingLevel(const LevelSetup& setup) {
  enum class Style { HintShake, List, Supermarket, Sorting };
  // The names stand in the order of the enumerators and must be kept in step with them, because
  // each name is matched by its position.
  const auto style = setup.file["style"].choice<Style>({"hint-shake", "list", "supermarket", "sorting"});
  if (style == Style::HintShake) return std::make_unique<HintShakeLevel>(setup);
  if (style == Style::List) return std::make_unique<ListLevel>(setup);
  if (style == Style::Supermarket) return std::make_unique<SupermarketLevel>(setup);
  return std::make_unique<SortingLevel>(setup);
}

}  // namespace saporia
