// The frame events of every clip class, read from assets/clips/, and the one interpreter that runs them.
#pragma once

#include <set>

#include "clips/contract.h"
#include "content/value.h"

namespace saporia {

class ClipLibrary {
 public:
  ClipLibrary(const std::string& assetDirectory, const std::set<std::string>& sounds);

  // Each of these refuses an unknown class.
  int frameCount(const Value& className) const;
  // The level callbacks that the class makes.
  std::set<std::string> callbacks(const Value& className) const;
  // Gives a clip, whose children are in place, the frame events of the class. `host` must outlive the clip.
  void attach(Clip& clip, const Value& className, ClipHost& host) const;
};

}  // namespace saporia
