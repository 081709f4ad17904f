// The one pointer: where it is, what it carries, and which node gets each press, move and release. A carried node
// follows the pointer whether or not the finger is down, and gets the moves and the release whatever lies above it.
#pragma once

#include "stage/node.h"

namespace saporia {

class PointerRouter {
 public:
  explicit PointerRouter(Node& root) : root_(root) {}

  Point position() const { return position_; }
  bool isDown() const { return down_; }
  // Whether the node under the pointer, or a parent of it, asks for the hand cursor.
  bool wantsHandCursor() const;
  // The node that a press at this point would reach first; the root if no other.
  Node& nodeAt(Point point) const;

  // Makes `node` follow the pointer with its origin on it, in place of whatever was carried.
  void startDrag(Node& node);
  void stopDrag() { dragged_ = nullptr; }
  Node* dragged() const { return dragged_.get(); }

 private:
  friend class Stage;

  void press(Point point);
  void move(Point point);
  void release();
  // A release that the player did not make, and so no click.
  void letGo();
  void updateHover();
  void goTo(Point point);
  void follow();
  Node& carriedOrUnderPointer() const;
  void bubble(Pointer kind, Node& target);

  Node& root_;
  Point position_;
  bool seen_ = false;
  bool down_ = false;
  Ref<> dragged_;
  Ref<> hovered_;
  Ref<> pressed_;
  Ref<> clicked_;
  long clickedAtTick_ = 0;
};

}  // namespace saporia
