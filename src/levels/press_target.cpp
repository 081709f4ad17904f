/*
 * Arms one node at a time for a single press, and takes its cursor and glow away afterwards. As
 * the press disarms before it runs the action, the action may arm a node anew.
 */
#include "levels/press_target.h"

namespace saporia {

void PressTarget::arm(Node& node, Glow glow, Action pressed) {
  disarm();
  node_ = &node;
  node.handCursor = true;
  node.on(Pointer::Press, armed_, "press", [this, pressed = std::move(pressed)](PointerEvent&) {
    disarm();
    pressed();
  });
  if (glow == Glow::No) return;
  node.on(Pointer::Over, armed_, "overFun", [this](PointerEvent& event) { level_.host().overFun(event); });
  node.on(Pointer::Out, armed_, "outFun", [this](PointerEvent& event) { level_.host().outFun(event); });
}

void PressTarget::disarm() {
  armed_.clear();
  if (node_) {
    node_->handCursor = false;
    // The listener that takes the glow off at Out is gone by now.
    node_->effects.halos.clear();
  }
  node_ = nullptr;
}

}  // namespace saporia
