/*
 * Turns one pointer position into events on the display tree. A press or a move first stores the
 * position, brings the carried node along and refreshes the hover, then finds its target, and
 * `bubble` tells that target and its parents up to the root. Nodes are remembered between events
 * as `Ref`, because a listener may remove the hovered, pressed or carried one at any point.
 */
#include "stage/pointer_router.h"

#include "stage/stage.h"

namespace saporia {
namespace {

// At 30 ticks a second this is 15 ticks: a second click 15 ticks after the first still pairs with
// it, one after 16 does not.
constexpr long kDoubleTapTicks = kTicksPerSecond / 2;

// `point` is in the coordinates of the node's parent.
Node* pick(Node& node, Point point) {
  if (!node.visible || !node.present || node.input == Input::Ignore) return nullptr;
  const bool takes = node.input != Input::Normal || node.listens();
  const auto& children = node.children();
  if (!takes && children.empty()) return nullptr;
  const auto inverse = node.transform().inverse();
  if (!inverse) return nullptr;
  const Point local = inverse->apply(point);
  if (node.effects.window && !node.effects.window->contains(local)) return nullptr;

  // Children are tried from the top down, but shields come in a pass of their own first, so a
  // shield at the bottom wins over a sibling that covers it wherever the shield itself is hit.
  for (const bool shields : {true, false}) {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (((*child)->input == Input::Shield) != shields) continue;
      if (Node* hit = pick(**child, local)) return hit;
    }
  }
  // Reached only when no child took the point, so a listening parent also catches presses on the
  // art of children that let them through.
  return takes && node.covers(local) ? &node : nullptr;
}

}  // namespace

Node& PointerRouter::nodeAt(Point point) const {
  Node* hit = pick(root_, point);
  return hit ? *hit : root_;
}

bool PointerRouter::wantsHandCursor() const {
  for (const Node* node = hovered_.get(); node; node = node->parent()) {
    if (node->handCursor) return true;
  }
  return false;
}

void PointerRouter::startDrag(Node& node) {
  dragged_ = &node;
  follow();
}

void PointerRouter::follow() {
  if (dragged_ && dragged_->parent()) dragged_->moveTo(dragged_->parent()->toLocal(position_));
}

void PointerRouter::goTo(Point point) {
  position_ = point;
  seen_ = true;
  follow();
  updateHover();
}

Node& PointerRouter::carriedOrUnderPointer() const {
  return dragged_ && dragged_->showing() ? *dragged_ : nodeAt(position_);
}

void PointerRouter::press(Point point) {
  if (down_) return;
  down_ = true;
  goTo(point);
  // Looked up anew, because the hover listeners run by `goTo` may have changed the tree.
  pressed_ = &nodeAt(point);
  bubble(Pointer::Press, *pressed_);
}

void PointerRouter::move(Point point) {
  goTo(point);
  bubble(Pointer::Move, carriedOrUnderPointer());
}

void PointerRouter::release() {
  if (!down_) return;
  down_ = false;
  // Settled before the release listeners run, since they may move or remove what lies under the
  // pointer.
  const bool click = pressed_.get() == &nodeAt(position_);
  bubble(Pointer::Release, carriedOrUnderPointer());
  if (!click || !pressed_) return;

  const long now = root_.stage().ticks();
  const bool second = clicked_.get() == pressed_.get() && now - clickedAtTick_ <= kDoubleTapTicks;
  // A double tap uses up both clicks: with clicks on one node at ticks 100, 110 and 118, the
  // second makes a double tap and the third starts a new pair.
  clicked_ = second ? nullptr : pressed_;
  clickedAtTick_ = now;
  bubble(Pointer::Click, *pressed_);
  if (second && pressed_) bubble(Pointer::DoubleTap, *pressed_);
}

void PointerRouter::letGo() {
  pressed_ = nullptr;  // so that a finger lifted unseen makes no click
  release();
}

void PointerRouter::updateHover() {
  if (!seen_) return;
  const Ref<> before = hovered_;
  hovered_ = &nodeAt(position_);
  if (before.get() == hovered_.get()) return;
  if (before) bubble(Pointer::Out, *before);
  if (hovered_) bubble(Pointer::Over, *hovered_);
}

void PointerRouter::bubble(Pointer kind, Node& target) {
  // The route is fixed before any listener runs, so moving a node midway does not change who is
  // told, while a node removed midway is skipped.
  std::vector<Ref<>> route;
  for (Node* node = &target; node; node = node->parent()) route.emplace_back(node);
  PointerEvent event;
  event.position = position_;
  event.target = &target;
  for (const Ref<>& node : route) {
    if (node) node->notify(kind, event);
  }
}

}  // namespace saporia
