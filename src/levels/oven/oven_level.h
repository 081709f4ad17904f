// The baking step: open the door, put the tray in, shut it, start the oven, wait, stop it and take the tray out. The
// oven clip takes the taps and calls back at each step; the level moves the hand, carries the two trays and counts
// down. docs/content.md describes its file.
#pragma once

#include "levels/carry.h"
#include "levels/hand.h"
#include "levels/oven/oven.h"
#include "levels/press_target.h"

namespace saporia {

class OvenLevel : public Level {
 public:
  explicit OvenLevel(const LevelSetup& setup);

 private:
  // Where the hand points, in the level.
  struct HandPoints {
    HandPoints(const Value& hand, Point oven);

    Point door, doorAfterBaking, chamber, openDoor, start, stop, place;
  };

  void addCounter(const Value& file);
  void enter(double seconds);
  void offerTray();
  void carryTray();
  void startCountdown();
  void offerBakedTray();
  void carryBakedTray();
  void playPickSound();

  Oven oven_;
  HandPoints points_;
  bool closingTap_;
  bool pickSound_;
  Hand hand_{*this};
  PressTarget trayPress_{*this};
  Carry carry_{stage()};
  Scope countdown_{stage()};
  int tcount_ = 0;
};

}  // namespace saporia
