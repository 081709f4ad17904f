/*
 * Lays out the blocks in two passes: it first tries numbers of rows to find the one that gives the
 * widest places, then turns that deal into boards, tags and places. The blocks are dealt anew for
 * each try and once more for the result, so deal must give the same answer for the same input; its
 * mixer starts from the number of blocks for that reason. The results are in the coordinates of
 * the bays.
 */
#include "levels/shopping/shelf_plan.h"

#include <algorithm>
#include <functional>

#include "stage/random.h"

namespace saporia {
namespace {

constexpr double kBoardEdge = 16;  // the part of a row's height that its board takes
constexpr double kSmallestPlace = 64;
constexpr double kSmallestRow = 88;
constexpr int kFewestRows = 3;

struct Board {
  std::vector<Block> blocks;
  int items = 0;
};

// The longest blocks first, each on the emptiest board; then each board's blocks are mixed.
std::vector<Board> deal(std::vector<Block> blocks, std::size_t boardCount) {
  std::vector<Board> boards(boardCount);
  std::ranges::stable_sort(blocks, std::greater{}, &Block::size);
  Random mixer(blocks.size());
  for (const Block& block : blocks) {
    // Among equally empty boards the first is taken. Blocks of 4, 3, 2 and 2 on two boards end as
    // 4 + 2 and 3 + 2.
    Board& board = *std::ranges::min_element(boards, {}, &Board::items);
    board.blocks.insert(board.blocks.begin() + mixer.below(static_cast<int>(board.blocks.size()) + 1), block);
    board.items += block.size();
  }
  return boards;
}

Point placeSize(const std::vector<Board>& boards, const Rect& bay, int rows) {
  const double height = bay.height / rows - kBoardEdge;
  // A place is never wider than it is high. A bay of 600 by 264 with 3 rows gives a height of 72;
  // with 6 items on the fullest board the width could be 100, but stays at 72.
  return {std::min(height, bay.width / std::ranges::max(boards, {}, &Board::items).items), height};
}

}  // namespace

ShelfPlan::ShelfPlan(const std::vector<Block>& blocks, const std::vector<Rect>& bays) {
  const Rect& room = bays.front();
  const auto widthWith = [&](int rows) { return placeSize(deal(blocks, rows * bays.size()), room, rows).x; };
  int rows = kFewestRows;
  for (int more = rows + 1; more <= room.height / kSmallestRow; ++more) {
    // More rows put fewer items on a board but make it lower, so each number is tried; on a tie
    // the fewer rows stay.
    if (widthWith(more) > widthWith(rows)) rows = more;
  }
  const std::vector<Board> dealt = deal(blocks, rows * bays.size());
  const Point size = placeSize(dealt, room, rows);
  if (size.x < kSmallestPlace) throw ContentError("the shelf is too full for its items to be touched");

  for (std::size_t index = 0; index < dealt.size(); ++index) {
    const Board& board = dealt[index];
    // Boards are numbered across the bays and then down: with two bays, board 3 is in the second
    // bay, second row.
    const Rect& bay = bays[index % bays.size()];
    const std::size_t row = index / bays.size();
    const double top = bay.y + static_cast<double>(row) * bay.height / rows;
    const double edge = top + size.y + kBoardEdge / 2;
    // The free width is shared out between the blocks and at both ends. In a bay of 600, two
    // blocks with 6 items of 72 leave 168, which makes three gaps of 56.
    const double gap = (bay.width - board.items * size.x) / static_cast<double>(board.blocks.size() + 1);
    boards.push_back({bay.centre().x, edge});
    double left = bay.x;
    for (const Block& block : board.blocks) {
      left += gap;
      tags[block.first] = {left + block.size() * size.x / 2, edge};
      for (int item = block.first; item <= block.last; ++item, left += size.x) {
        places[item] = {left, top, size.x, size.y};
      }
    }
  }
}

}  // namespace saporia
