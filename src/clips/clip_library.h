// The frame events of every clip class, read from assets/clips/, and the way to give them to a clip.
#pragma once

#include "clips/clip_class.h"
#include "clips/contract.h"

namespace saporia {

class ClipLibrary {
 public:
  // Throws `ContentError`.
  ClipLibrary(const std::string& assetDirectory, const std::set<std::string>& sounds);

  // Each of these refuses an unknown class.
  int frameCount(const Value& className) const;
  // The level callbacks that the class makes.
  std::set<std::string> callbacks(const Value& className) const;
  // Gives a clip, whose children are in place, the frame events of the class; refuses one that lacks a child
  // which they touch. The library and `host` must outlive the clip.
  void attach(Clip& clip, const Value& className, ClipHost& host) const;

  const std::map<std::string, ClipClass>& classes() const { return classes_; }

 private:
  const ClipClass& named(const Value& className) const;

  std::map<std::string, ClipClass> classes_;
};

}  // namespace saporia
