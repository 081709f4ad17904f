/*
 * Each transition shows the node, sets its start value at once and leaves the rest to a tween.
 */
#include "stage/transitions.h"

#include "stage/stage.h"

namespace saporia {

void flyIn(Node& node, double seconds, Ease ease, Action done) {
  // Read before the jump below, which would spoil the value; an earlier tween may also still have
  // the node midway.
  const double home = node.stage().scheduler().destination(node, &Node::x);
  node.visible = true;
  // With x at 100 and a right edge of 300, the node starts at -200.
  node.x -= node.bounds().right();
  node.tween(node, seconds, {.x = home, .ease = ease}, std::move(done));
}

void zoomIn(Node& node, double seconds, Ease ease, Action done) {
  const Scheduler& scheduler = node.stage().scheduler();
  const TweenTo full{.scaleX = scheduler.destination(node, &Node::scaleX),
                     .scaleY = scheduler.destination(node, &Node::scaleY),
                     .ease = ease};
  node.visible = true;
  node.setScale(0);
  node.tween(node, seconds, full, std::move(done));
}

void fade(Node& node, double seconds, double from, double to, Action done) {
  node.visible = true;
  node.alpha = from;
  node.tween(node, seconds, {.alpha = to, .ease = Ease::Linear}, std::move(done));
}

}  // namespace saporia
