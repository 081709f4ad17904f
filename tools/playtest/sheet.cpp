/*
 * Paints everything in the pantry onto numbered contact sheets. everythingIn gathers props,
 * pictures and containers into one list, and writeSheets cuts it into pages of 48 cells. A
 * picture's number is its place in that list, so it runs on from sheet to sheet, and names.txt is
 * built in the same pass to keep numbers and names together.
 */
#include "playtest/sheet.h"

#include <filesystem>

#include "art/compose.h"
#include "playtest/page.h"

namespace saporia {
namespace {

constexpr int kCell = 240;
constexpr int kColumns = 8;
constexpr int kCellsPerSheet = kColumns * 6;
constexpr int kRoom = 200;  // for the picture in its cell
constexpr double kMostEnlargement = 2;
constexpr Colour kPaper{0xD8C6A6};
constexpr Colour kRule{0x8A7758};

Drawing sizedForCell(const Drawing& picture) {
  const Rect box = boundsOf(picture);
  // A picture whose longer side is 60 gets room for 120, twice its size, while one of 300 is held
  // to 200.
  const double room = std::min<double>(kRoom, kMostEnlargement * std::max(box.width, box.height));
  return fitted(picture, room, room);
}

std::vector<std::pair<std::string, Drawing>> everythingIn(const Pantry& pantry) {
  std::vector<std::pair<std::string, Drawing>> all;
  for (const std::string& name : pantry.props().names()) all.emplace_back(name, pantry.draw(name));
  for (const auto& [name, picture] : pantry.pictures()) all.emplace_back(name, pantry.draw(picture));
  for (const auto& [name, ingredient] : pantry.ingredients()) {
    all.emplace_back(name + ".container", pantry.draw(ingredient, "container"));
  }
  return all;
}

}  // namespace

void writeSheets(const Pantry& pantry, const std::string& directory) {
  std::filesystem::create_directories(directory);
  const auto all = everythingIn(pantry);
  const int total = static_cast<int>(all.size());
  std::string names;
  // An empty pantry gives no sheet, but names.txt is still written.
  for (int first = 0; first < total; first += kCellsPerSheet) {
    const int count = std::min(kCellsPerSheet, total - first);
    // Rounds up, so the last sheet is only as tall as it needs to be: 2 pictures left over take (2
    // + 7) / 8 = 1 row.
    const int rows = (count + kColumns - 1) / kColumns;
    Drawing sheet{filledBox({0, 0, kColumns * kCell, static_cast<double>(rows * kCell)}, kRule)};
    for (int index = 0; index < count; ++index) {
      const auto& [name, picture] = all[first + index];
      const std::string number = std::to_string(first + index + 1);
      const int row = index / kColumns;
      const Rect cell{static_cast<double>(index % kColumns * kCell), static_cast<double>(row * kCell), kCell, kCell};
      // The sheet starts out filled with the rule's colour, and what the slightly smaller paper
      // leaves uncovered forms the lines between cells.
      sheet.push_back(filledBox(cell.grown(-1), kPaper));
      append(sheet, sizedForCell(picture), Matrix::placing(cell.centre() + Point{0, 8}));
      sheet.push_back(caption(number, {cell.x + 8, cell.y + 4}));
      names.append(number).append(" ").append(name).append("\n");
    }
    writePng(paintPage(sheet, kColumns * kCell, rows * kCell),
             directory + "/sheet-" + twoDigits(first / kCellsPerSheet + 1) + ".png");
  }
  writeFile(directory + "/names.txt", names);
}

}  // namespace saporia
