// Every SVG file under the asset directory, by name. A file's box, layers and anchors are read when it is first
// asked for; drawing it is the renderer's business.
#pragma once

#include <map>

#include "stage/drawing.h"

namespace saporia {

class PropLibrary {
 public:
  // Throws `ContentError` if two files share a name.
  explicit PropLibrary(const std::string& assetDirectory);

  // None for an unknown name. The prop lives as long as the library. Throws `ContentError` for a malformed file.
  const Prop* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  mutable std::map<std::string, Prop, std::less<>> props_;  // a prop with an empty box has not been read yet
};

}  // namespace saporia
