// What a shop's shelf holds. Its items are numbered from 1 and come in blocks of one ingredient each. A level file
// names the wanted blocks; every other place is filled from a shared shelf or with decoys.
#pragma once

#include "art/pantry.h"

namespace saporia {

struct Block {
  const Ingredient* ingredient = nullptr;
  int first = 0;
  int last = 0;

  int size() const { return last - first + 1; }
  bool holds(int item) const { return first <= item && item <= last; }
};

// What an ingredient costs, 1 to 4 coins: the same on its shelf tag and at the till, wherever it is sold.
int priceOf(const Ingredient& ingredient);

struct Stock {
  // Reads the level file's `shelf` and `wanted`. `shops` is assets/shops.yaml.
  Stock(const Pantry& pantry, const Value& file, const Value& shops);

  int groupCount() const { return static_cast<int>(wanted.size()); }
  // The wanted blocks are the groups, numbered from 1 in the order of the shopping list.
  const Block& group(int number) const { return wanted.at(number - 1); }

  int size = 0;
  std::vector<Block> wanted;
  std::vector<Block> blocks;  // all of them, by item number
};

}  // namespace saporia
