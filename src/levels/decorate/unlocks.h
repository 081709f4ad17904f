// Which choices are locked, and the rewarded advert that frees all those of one category until the game is started
// again. Without adverts the locks stay.
#pragma once

#include "levels/level.h"

namespace saporia {

class Unlocks {
 public:
  // A row a category and a character a choice: '1' is locked.
  using LockTable = std::vector<std::string_view>;

  Unlocks(Level& level, LockTable adArray) : level_(level), adArray_(std::move(adArray)), waiting_(level.stage()) {}

  bool locked(int category, int choice) const;
  // Shows the advert. `rewarded` runs after the category has been unlocked, which may be inside this call.
  void request(int category, const Action& rewarded);

 private:
  Level& level_;
  LockTable adArray_;
  Scope waiting_;
};

}  // namespace saporia
