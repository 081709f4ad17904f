/*
 * Indexes the SVG files by name at the start and reads each one only when `find` first asks for
 * it. `find` fills the stored `Prop` in place through `read`, which takes the box, tints and
 * anchors from the root tag and the layers from the groups. An empty box marks a prop as unread,
 * so `read` either sets a box or throws.
 */
#include "content/prop_library.h"

#include <iterator>
#include <sstream>

#include "content/asset_directory.h"
#include "content/svg_tag.h"
#include "content/value.h"

namespace saporia {
namespace {

// Reading stops at the first word that is no `T`: as doubles, `0 0 64 x` gives three numbers, so
// as a viewBox it would not be taken.
template <class T>
std::vector<T> split(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<T>(words), {}};
}

std::map<std::string, std::string> rootAttributes(const std::string& svg) {
  std::map<std::string, std::string> attributes;
  const std::size_t start = svg.find("<svg");
  const std::size_t end = svg.find('>', start);
  // Also reached when there is no `<svg` at all, as a search from `npos` finds nothing.
  if (end == std::string::npos) return attributes;
  for (const auto& [name, value] : attributesOf(std::string_view(svg).substr(start, end + 1 - start)))
    attributes[std::string(name)] = std::string(value);
  return attributes;
}

void read(Prop& prop) {
  const std::string svg = readAsset(prop.file);
  // The map yields names in sorted order, so `data-tint` comes before `viewBox`. A bad tint
  // therefore throws while the box is still empty, and the next `find` reads the file again.
  for (const auto& [name, value] : rootAttributes(svg)) {
    if (name == "viewBox") {
      const auto numbers = split<double>(value);
      if (numbers.size() == 4) prop.box = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (name == "data-tint") {
      prop.tintColours = split<std::string>(value);
      if (prop.tintColours.size() != 3) throw ContentError(prop.file + ":1: data-tint needs three colours");
    } else if (name.starts_with("data-")) {
      // `data-spout="12 30"` becomes the anchor `spout` with the numbers 12 and 30.
      prop.anchors[name.substr(5)] = split<double>(value);
    }
  }
  if (prop.box.empty()) throw ContentError(prop.file + ":1: the picture has no viewBox");
  for (std::size_t layer = 0; layer < std::size(kLayerNames); ++layer) {
    // Bit n stands for the n-th layer name: a group for the name at index 2 sets the value 4.
    if (layerGroupAt(svg, kLayerNames[layer]) != std::string::npos) prop.layers |= 1U << layer;
  }
}

}  // namespace

PropLibrary::PropLibrary(const std::string& assetDirectory) {
  for (const std::string& file : listAssets(assetDirectory, ".svg")) {
    const std::string name = stemOf(file);
    const auto [entry, added] = props_.try_emplace(name, Prop{name, file});
    // When the name is taken, `entry` is the prop already there, so the message can name both
    // files.
    if (!added) throw ContentError(file + ":1: has the same name as " + entry->second.file);
  }
}

const Prop* PropLibrary::find(std::string_view name) const {
  const auto entry = props_.find(name);
  if (entry == props_.end()) return nullptr;
  if (entry->second.box.empty()) read(entry->second);
  return &entry->second;
}

std::vector<std::string> PropLibrary::names() const {
  std::vector<std::string> names;
  for (const auto& entry : props_) names.push_back(entry.first);
  return names;
}

}  // namespace saporia
