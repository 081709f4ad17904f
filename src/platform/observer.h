// What the game tells a host that wants to follow its course, such as a trace or a test. Nothing in the game depends
// on it, and by itself it does nothing.
#pragma once

#include <string>

namespace saporia {

class Observer {
 public:
  virtual ~Observer() = default;

  // "preloader", "startpage", "selectpage", "gamepage" or the relay "levelup1".
  virtual void screenEntered(const std::string& /*label*/) {}
  // The level has just been put on the stage.
  virtual void levelStarted(int /*recipe*/, int /*level*/) {}
  // A clip class is about to call its level.
  virtual void callbackMade(const std::string& /*clipClass*/, int /*frame*/, const std::string& /*name*/) {}
};

}  // namespace saporia
