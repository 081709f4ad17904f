/*
 * Supplies the buttons and tiles of the category bar and the choice panel. Both are laid out
 * through one helper, which divides the box of a `grid` node into cells. The tiles are drawn
 * around the origin, so a caller moves the node to the centre of its cell.
 */
#include "levels/decorate/controls.h"

#include "art/compose.h"

namespace saporia {
namespace {

constexpr double kGap = 10;
constexpr double kCorner = 18;
constexpr double kPadding = 8;

// `index` counts from 0 along the rows. Shrinking a cell by 5 on each side leaves 10 between
// neighbours.
Rect cellOf(const Node& holder, int columns, int rows, int index) {
  const Rect& grid = *holder.child("grid").box;
  const double width = grid.width / columns;
  const double height = grid.height / rows;
  const int row = index / columns;
  return Rect{grid.x + index % columns * width, grid.y + row * height, width, height}.grown(-kGap / 2);
}

Shape tileShape(const Rect& cell) { return {.box = Rect::around({}, cell.width, cell.height), .corner = kCorner}; }

}  // namespace

void addControls(Level& level, const std::string& prefab) {
  level.scene().addAll(level, level.assets().pantry.prefabs().at(prefab)["children"]);
}

void onPress(Node& button, const Scope& owner, Action pressed) {
  button.handCursor = true;
  button.on(Pointer::Press, owner, "press", [pressed = std::move(pressed)](PointerEvent&) { pressed(); });
}

std::vector<Node*> addCategoryButtons(Node& column, const std::string& prefix, const Categories& categories,
                                      double pageDistance) {
  // Rounded up, so the first page takes the odd one. 10 categories make 5 a page, and number 7 is
  // the second button of the second page.
  const int perPage = (static_cast<int>(categories.size()) + 1) / 2;
  std::vector<Node*> buttons;
  for (const Category& category : categories) {
    const int page = (category.number - 1) / perPage;
    const Rect cell = cellOf(*column.parent(), 1, perPage, (category.number - 1) % perPage);
    Clip& button = column.make<Clip>(prefix + std::to_string(category.number));
    // The cell is in the coordinates of the column's parent, so the column's own position is taken
    // off.
    button.moveTo(cell.centre() - column.position() + Point{0, page * pageDistance});
    button.setDrawing(drawTile(cell, category.choice(category.emblem)));
    buttons.push_back(&button);
  }
  return buttons;
}

void markOpenCategory(const std::vector<Node*>& buttons, int category) {
  for (Node* button : buttons) button->effects.halos.clear();
  if (category == 0) return;
  buttons.at(category - 1)->effects.halos = {{.colour = Colour{0xFFF04A}, .blurX = 14, .blurY = 14, .strength = 8}};
}

Node* firstOnStage(const std::vector<Node*>& buttons) {
  const auto first =
      std::ranges::find_if(buttons, [](const Node* button) { return kStageBox.contains(button->bounds().centre()); });
  return first == buttons.end() ? nullptr : *first;
}

Rect choiceCell(const Node& panel, int choice, int choiceCount) {
  // Rounded up as well: 7 choices take 4 rows and leave the last cell empty.
  return cellOf(panel, 2, (choiceCount + 1) / 2, choice - 1);
}

Drawing drawTile(const Rect& cell, const Drawing& picture) {
  Shape tile = tileShape(cell);
  tile.fill = Colour{0xFFFDF4};
  tile.fillBottom = Colour{0xFCE4B4};
  tile.stroke = Colour{0xB8742C};
  tile.strokeWidth = 3;
  Drawing drawing{Mark{std::move(tile)}};
  append(drawing, fitted(picture, cell.width - 2 * kPadding, cell.height - 2 * kPadding));
  return drawing;
}

Drawing drawLockCover(const Pantry& pantry, const Rect& cell) {
  constexpr double kLockSize = 50;
  Shape veil = tileShape(cell);
  veil.fill = Colour{0x50402C, 0.28};
  Drawing drawing{Mark{std::move(veil)}};
  // Puts the lock in the bottom right corner: in a cell 150 wide its centre is at x 50 and its
  // edge at 75, which is the tile's edge.
  append(drawing, fitted(pantry.draw("lock"), kLockSize, kLockSize),
         Matrix::placing(Point{cell.width - kLockSize, cell.height - kLockSize} * 0.5));
  return drawing;
}

}  // namespace saporia
