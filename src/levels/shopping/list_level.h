// Shopping from a paper list, which names four things a page. Only what is on the open page can be bought.
#pragma once

#include "levels/shopping/shopping_level.h"

namespace saporia {

class ListLevel : public ShoppingLevel {
 public:
  explicit ListLevel(const LevelSetup& setup) : ListLevel(setup, {"basket", "first", "marks"}) {}

 protected:
  ListLevel(const LevelSetup& setup, Value::Names keys);

  // The last group has been counted.
  virtual void listDone();

 private:
  enum class Counted { OnArrival, AtTap };
  enum class Marks { OnItem, UnderFinger };

  void counted(int count) override;
  void showMark(bool right) override;

  Marks marks_;
};

}  // namespace saporia
