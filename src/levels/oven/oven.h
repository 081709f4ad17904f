// What the oven clip `ovan` looks like: its door, light, dial and the tray behind the glass. The clip's frame events
// decide what happens when; this only shows it, and keeps the tap targets on what they stand for.
#pragma once

#include "levels/level.h"

namespace saporia {

class Oven {
 public:
  // Completes the scene's `ovan` from the file's `door`, `tint`, `raw` and `baked`.
  Oven(Level& level, const Value& file);

  Clip& clip() const { return clip_; }

  void slideTrayIn();
  // Lights the oven and turns the raw food into the baked.
  void bake(double seconds);
  void switchOff();
  // Shows `item2`, which can be carried, in place of the tray on the rack.
  void uncoverBakedTray();

 private:
  // Opens the door if it is shut, and shuts it if it is open.
  void swingDoor();

  Clip& clip_;
  Clip& door_;
  Rect shutBox_;
  bool open_ = false;
};

}  // namespace saporia
