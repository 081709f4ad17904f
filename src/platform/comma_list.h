// Lists of words kept as one text, joined by commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace saporia {

// An empty text has no pieces; any other has one more than it has commas.
std::vector<std::string> splitAtCommas(std::string_view text);
std::string joinedByCommas(const std::vector<std::string>& pieces);

}  // namespace saporia
