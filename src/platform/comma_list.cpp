/*
 * Splits a text at its commas and joins pieces again.
 */
#include "platform/comma_list.h"

#include <algorithm>

namespace saporia {

std::vector<std::string> splitAtCommas(std::string_view text) {
  std::vector<std::string> pieces;
  // For "a," the second round starts at 2, the text's size, and `<=` lets the last, empty piece
  // through.
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string joinedByCommas(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += "," + piece;
  // With no pieces there is nothing to erase.
  return text.erase(0, 1);
}

}  // namespace saporia
