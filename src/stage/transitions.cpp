#include "stage/transitions.h"

namespace saporia {

void flyIn(Node& node, double seconds, Ease ease, Action done) {
  const double home = node.x;
  node.visible = true;
  node.x -= node.bounds().right();
  node.tween(node, seconds, {.x = home, .ease = ease}, std::move(done));
}

void zoomIn(Node& node, double seconds, Ease ease, Action done) {
  const TweenTo full{.scaleX = node.scaleX, .scaleY = node.scaleY, .ease = ease};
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
