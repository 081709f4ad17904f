#include "platform/comma_list.h"

#include <ranges>

namespace saporia {

std::vector<std::string> splitAtCommas(std::string_view text) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, ',')) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

std::string joinedByCommas(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += "," + piece;
  return text.erase(0, 1);
}

}  // namespace saporia
