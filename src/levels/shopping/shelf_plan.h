// Where a shelf's blocks stand. Each block stays together on one board, the boards are filled evenly, and every item
// gets a place of the same size, as large as the fullest board allows. The same blocks always give the same plan.
#pragma once

#include "levels/shopping/stock.h"

namespace saporia {

struct ShelfPlan {
  // Each of `bays` is the room of one piece of furniture; all are of one size.
  ShelfPlan(const std::vector<Block>& blocks, const std::vector<Rect>& bays);

  std::vector<Point> boards;   // the middle of each board's front edge
  std::map<int, Point> tags;   // on that edge, under the middle of each block, by its first item number
  std::map<int, Rect> places;  // by item number
};

}  // namespace saporia
