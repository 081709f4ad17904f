/*
 * Decides which ingredient stands at each place of a shop's shelf, and what it costs. Stock reads
 * the wanted blocks first, adds the shared blocks that clash with none of them, and fills the
 * remaining gaps with decoys, so the wanted goods take precedence. In the end blocks is sorted by
 * item number, while wanted keeps the order it was read in, which numbers the groups.
 */
#include "levels/shopping/stock.h"

#include <algorithm>

namespace saporia {
namespace {

constexpr int kLongestDecoyBlock = 5;
constexpr int kDearest = 4;

// Two blocks clash if they share an ingredient, wherever they stand, or a place: 3 to 5 clashes
// with 5 to 7 but not with 6 to 8.
bool clashes(const Block& block, const std::vector<Block>& others) {
  return std::ranges::any_of(others, [&](const Block& other) {
    return other.ingredient == block.ingredient || (other.first <= block.last && block.first <= other.last);
  });
}

std::vector<Block> readBlocks(const Pantry& pantry, const Value& map, int shelfSize) {
  std::vector<Block> blocks;
  for (const auto& [name, items] : map.entries()) {
    const std::vector<int> ends = items.integers();
    if (ends.empty() || ends.size() > 2) items.fail("expected an item number or [first, last]");
    const Block block{pantry.findIngredient(name), ends.front(), ends.back()};
    if (!block.ingredient) items.fail("unknown ingredient '" + name + "'");
    // The size test catches a range given backwards: [5, 3] has size -1.
    if (block.first < 1 || block.size() < 1 || block.last > shelfSize) items.fail("the shelf has no such items");
    if (clashes(block, blocks)) items.fail("this ingredient or one of its items is listed twice");
    blocks.push_back(block);
  }
  return blocks;
}

// Fills each gap with short blocks of those decoys that are not on the shelf yet.
void fillGaps(std::vector<Block>& blocks, int shelfSize, const Pantry& pantry, const Value& decoys) {
  const std::vector<Value> names = decoys.items();
  auto name = names.begin();
  // Places past the end count as taken, which stops the search for a gap's end there.
  const auto taken = [&](int item) {
    return item > shelfSize || std::ranges::any_of(blocks, [item](const Block& block) { return block.holds(item); });
  };
  for (int first = 1; first <= shelfSize; ++first) {
    while (!taken(first)) {
      int gap = 1;
      while (!taken(first + gap)) ++gap;
      // Splits a gap evenly instead of leaving a stub. A gap of 13 needs (13 + 4) / 5 = 3 blocks,
      // so the first takes 13 / 3 = 4; the 9 left are measured again and give 4 and 5.
      const int blocksInGap = (gap + kLongestDecoyBlock - 1) / kLongestDecoyBlock;
      if (name == names.end()) decoys.fail("too few decoys to fill the shelf");
      const Block decoy{&pantry.ingredient(*name++), first, first + gap / blocksInGap - 1};
      // A decoy already on the shelf is passed over, and the loop tries the next name at the same
      // place. Each round uses up a name, so it ends.
      if (!clashes(decoy, blocks)) blocks.push_back(decoy);
    }
  }
}

}  // namespace

int priceOf(const Ingredient& ingredient) {
  unsigned sum = 0;
  // Unsigned arithmetic may wrap without harm, and the cast gives the same price whether char is
  // signed or not. The name "ab" gives 97 * 31 + 98 = 3105, and 3105 % 4 + 1 = 2 coins.
  for (const char letter : ingredient.name) sum = sum * 31 + static_cast<unsigned char>(letter);
  return static_cast<int>(sum % kDearest) + 1;
}

Stock::Stock(const Pantry& pantry, const Value& file, const Value& shops) {
  const Value shared = shops["shelves"][file["shelf"].text()];
  // `shelf` either names a shared shelf, which brings its own size, or is itself the number of
  // places.
  size = (shared ? shared["size"] : file["shelf"]).integer();
  blocks = wanted = readBlocks(pantry, file["wanted"], size);
  if (wanted.empty()) file.fail("nothing is `wanted`");
  for (const Block& block : readBlocks(pantry, shared["blocks"], size)) {
    if (!clashes(block, wanted)) blocks.push_back(block);
  }
  fillGaps(blocks, size, pantry, shops["decoys"]);
  std::ranges::sort(blocks, {}, &Block::first);
}

}  // namespace saporia
