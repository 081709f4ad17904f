/*
 * Finds attributes and layer groups by plain text search, without an XML parser.
 */
#include "content/svg_tag.h"

#include <string>

namespace saporia {

std::vector<TagAttribute> attributesOf(std::string_view tag) {
  std::vector<TagAttribute> attributes;
  for (std::size_t equals = tag.find("=\""); equals != std::string_view::npos;) {
    // In `<svg viewBox="0 0 8 8">` the equals sign is at 12 and the last blank at 4, so the name
    // is the 7 characters from 5.
    const std::size_t name = tag.find_last_of(" \t\r\n", equals) + 1;
    const std::size_t close = tag.find('"', equals + 2);
    if (close == std::string_view::npos) break;
    attributes.emplace_back(tag.substr(name, equals - name), tag.substr(equals + 2, close - equals - 2));
    equals = tag.find("=\"", close);
  }
  return attributes;
}

std::size_t layerGroupAt(std::string_view svg, std::string_view name) {
  return svg.find(std::string("<g id=\"").append(name).append("\""));
}

}  // namespace saporia
