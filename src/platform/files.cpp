/*
 * Checks a path name by name, calling itself on what follows each slash.
 */
#include "platform/files.h"

namespace saporia {

bool staysInside(std::string_view path) {
  if (path.find('\0') != path.npos || path.find('\\') != path.npos) return false;
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // The empty name rules out "", "/a", "a//b" and "a/".
  if (name.empty() || name == "." || name == "..") return false;
  return slash == path.npos || staysInside(path.substr(slash + 1));
}

}  // namespace saporia
