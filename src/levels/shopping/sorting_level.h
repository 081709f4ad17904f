// List shopping that goes on at home. On the first frames of the task clip `dragbg`, a spread of each bought thing is
// picked over, and at least three go into the bowl `buget`. On its last two, three parcels are opened in turn, each
// with a swipe, and carried there too. The task clip's frame events say which kind each frame is.
#pragma once

#include "levels/carry.h"
#include "levels/shopping/list_level.h"
#include "levels/swipe.h"

namespace saporia {

class SortingLevel : public ListLevel {
 public:
  explicit SortingLevel(const LevelSetup& setup);

  void setField(const std::string& field, int value) override;

 private:
  void listDone() override;
  void nextTaskFrame();
  // Clears the table for the next ingredient and returns that.
  const Ingredient& clearTable();

  void spreadItems();
  void layParcels();
  void readyParcel();
  void take(Node& item);
  void released();
  void pointAt(const Node& node);

  Clip& task() const { return clip("dragbg"); }
  Clip& item(int number) const { return task().clip("item" + std::to_string(number)); }

  std::vector<const Ingredient*> toSort_;  // one a task frame
  std::size_t sorted_ = 0;
  std::vector<Ref<>> table_;
  int spreadSize_ = 1;    // `evtaddstr`
  int parcelInTurn_ = 0;  // `orderstr`; 0 before the parcels
  Carry carry_;
  Swipe swipe_;
};

}  // namespace saporia
