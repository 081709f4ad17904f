// The attributes of one SVG start tag, read as plain text: the files are our own and written plainly, one
// `name="value"` after another. Prop files are read this way, and so is what is handed to the rasteriser.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace saporia {

using TagAttribute = std::pair<std::string_view, std::string_view>;  // its name and its value

// In the order written; views into `tag`, which runs from its `<` to its `>`.
std::vector<TagAttribute> attributesOf(std::string_view tag);

// Where the group of a prop's layer starts: its `<g id="name"`, written so. A gradient or a clip path may carry the
// same id and is no layer. `npos` if there is none.
std::size_t layerGroupAt(std::string_view svg, std::string_view name);

}  // namespace saporia
