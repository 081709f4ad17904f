// The thing on the pointer. It follows the pointer from `take` to `letGo`, finger down or not, and each release in
// between is offered to the level, which decides whether it is a drop.
#pragma once

#include "stage/stage.h"

namespace saporia {

class Carry {
 public:
  explicit Carry(Stage& stage) : held_(stage) {}

  // Shows and raises the node and puts its origin on the pointer.
  void take(Node& node) {
    letGo();
    node_ = &node;
    node.visible = true;
    node.raise();
    held_.stage().pointer().startDrag(node);
  }

  // These last until `letGo`.
  void onRelease(Action released) { listen(Pointer::Release, std::move(released)); }
  void onMove(Action moved) { listen(Pointer::Move, std::move(moved)); }

  // Leaves the node where it is.
  void letGo() {
    held_.clear();
    PointerRouter& pointer = held_.stage().pointer();
    if (node_ && pointer.dragged() == node_.get()) pointer.stopDrag();
    node_ = nullptr;
  }

  Node* node() const { return node_.get(); }

 private:
  void listen(Pointer kind, Action action) {
    if (node_) node_->on(kind, held_, "carry", [action = std::move(action)](PointerEvent&) { action(); });
  }

  Scope held_;
  Ref<> node_;
};

}  // namespace saporia
