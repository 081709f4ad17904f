#include "content/svg_tag.h"

namespace saporia {

std::vector<TagAttribute> attributesOf(std::string_view tag) {
  std::vector<TagAttribute> attributes;
  for (std::size_t equals = tag.find("=\""); equals != std::string_view::npos;) {
    const std::size_t name = tag.find_last_of(" \t\r\n", equals) + 1;
    const std::size_t close = tag.find('"', equals + 2);
    if (close == std::string_view::npos) break;
    attributes.emplace_back(tag.substr(name, equals - name), tag.substr(equals + 2, close - equals - 2));
    equals = tag.find("=\"", close);
  }
  return attributes;
}

std::size_t layerGroupAt(std::string_view svg, std::string_view name) {
  constexpr std::string_view kOpening = "<g id=\"";
  for (std::size_t at = svg.find(kOpening); at != std::string_view::npos; at = svg.find(kOpening, at + 1)) {
    const std::string_view id = svg.substr(at + kOpening.size());
    if (id.starts_with(name) && id.substr(name.size()).starts_with('"')) return at;
  }
  return std::string_view::npos;
}

}  // namespace saporia
