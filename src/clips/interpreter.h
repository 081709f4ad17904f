// Runs the actions of a clip class on one clip. It keeps no state: delays, slides and armed presses belong to the
// clip and end with it. An action that fails is logged as an error, and the rest of its frame or step is skipped.
#pragma once

#include "clips/clip_class.h"
#include "clips/contract.h"

namespace saporia {

class Interpreter {
 public:
  // The class and the host must outlive the clip.
  Interpreter(const ClipClass& clipClass, Clip& clip, ClipHost& host) : class_(clipClass), clip_(clip), host_(host) {}

  void run(const ClipActions& actions) const;

 private:
  void perform(const ClipAction& action) const;
  // Runs what the action leads to.
  Action sequel(const ClipAction& action) const;
  void call(const ClipAction& action) const;
  void listen(const ClipAction& action) const;
  void slide(const ClipAction& action) const;
  Clip& target(const ClipAction& action) const;
  ClipHolder& currentLevel() const;
  ClipHolder& holder() const;

  const ClipClass& class_;
  Clip& clip_;
  ClipHost& host_;
};

}  // namespace saporia
