/*
 * Keeps the tree of nodes, answers where a node lies and what it covers, and holds its pointer
 * listeners. A parent owns its children, and their order in its list is their depth, with the last
 * on top. Every change of parent or depth goes through `release` and `adopt`, which keep the list
 * and the parent pointer in step. Removal also retires the whole branch and hands it to the stage.
 */
#include "stage/node.h"

#include "stage/clip.h"
#include "stage/stage.h"

namespace saporia {

// The root's name is left out: a node "b" in a child "a" of the root has the path "a.b".
std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + "." + name_ : name_; }

Node& Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::release() {
  const auto place = parent_->children_.begin() + depth();
  // Ownership is taken out before the slot is erased, or erasing it would destroy the node.
  // `depth` needs the parent, so the pointer is cleared last.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::retire() {
  clear();
  existence_.reset();
  for (const auto& child : children_) child->retire();
}

void Node::remove() {
  if (!parent_) return;
  // Loans are recalled while the node is still attached and its listeners are not yet retired. The
  // node then goes to the stage instead of being destroyed here.
  stage().recallLoans(*this);
  retire();
  stage().bury(release());
}

void Node::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

void Node::moveInto(Node& parent) {
  // A node without a parent is left alone, as nothing here owns it. The new parent must not lie
  // inside this node, or the branch would own itself.
  if (parent_) parent.adopt(release());
}

void Node::lend(Node& child, Node& borrower) {
  // The loan is recorded before the move, while the child still has its old place.
  stage().recordLoan(child, *this);
  child.moveInto(borrower);
}

void Node::raise() {
  // Moving into the same parent takes the node out and appends it, which puts it on top.
  if (parent_) moveInto(*parent_);
}

int Node::depth() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::setDepth(int depth) {
  if (!parent_) return;
  raise();
  auto& siblings = parent_->children_;
  const int top = static_cast<int>(siblings.size()) - 1;
  // The node, now last, is rotated down into place and the others keep their order. Setting the
  // first of a, b, c, d to depth 1 gives b, c, d, a and then b, a, c, d.
  std::rotate(siblings.begin() + std::clamp(depth, 0, top), siblings.begin() + top, siblings.end());
}

Node* Node::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, dot)) continue;
    // The first child with a matching name decides; if the rest of the path fails there, later
    // siblings of that name are not tried.
    return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
  }
  return nullptr;
}

Clip& Node::clip(std::string_view path) const { return child<Clip>(path); }

// A detached branch ends at a node other than the root, so nothing in it is showing.
bool Node::showing() const { return visible && present && (parent_ ? parent_->showing() : this == &stage().root()); }

bool Node::onStage() const { return parent_ ? parent_->onStage() : this == &stage().root(); }

Matrix Node::stageTransform() const { return parent_ ? parent_->stageTransform() * transform() : transform(); }

// If the transform has no inverse, the stage point comes back unchanged.
Point Node::toLocal(Point onStage) const { return stageTransform().inverse().value_or(Matrix{}).apply(onStage); }

Rect Node::boundsUnder(const Matrix& matrix) const {
  Rect all = matrix.apply(ownBox());
  for (const auto& child : children_) {
    if (child->solid()) all = all.united(child->boundsUnder(matrix * child->transform()));
  }
  // The window cuts the children's boxes too, so it is applied after the union.
  return effects.window ? all.intersected(matrix.apply(*effects.window)) : all;
}

bool Node::ownBoxCovers(Point local) const {
  const Rect own = ownBox();
  if (!elliptic || !own.contains(local)) return own.contains(local);
  const Point centre = own.centre();
  // Offsets are measured in half-axes, which makes the ellipse a unit circle. The division is
  // sound because an empty box contains no point and has returned already.
  const double dx = (local.x - centre.x) / (own.width / 2), dy = (local.y - centre.y) / (own.height / 2);
  return dx * dx + dy * dy <= 1;
}

bool Node::covers(Point local) const {
  if (effects.window && !effects.window->contains(local)) return false;
  // The point is carried into each child's coordinates, so every level tests its own window and
  // shape. A flattened child has no inverse and covers nothing.
  return ownBoxCovers(local) || std::any_of(children_.begin(), children_.end(), [local](const auto& child) {
           const auto inverse = child->transform().inverse();
           return child->solid() && inverse && child->covers(inverse->apply(local));
         });
}

void Node::on(Pointer kind, const Scope& owner, std::string_view name, PointerHandler handler, int priority) {
  // The signals are made with the first listener, so the other methods take a null pointer to mean
  // that nobody listens.
  if (!signals_) signals_ = std::make_unique<std::array<Signal<PointerEvent>, kPointerKinds>>();
  (*signals_)[static_cast<int>(kind)].connect(owner, name, std::move(handler), priority);
}

void Node::off(Pointer kind, const Scope& owner, std::string_view name) {
  if (signals_) (*signals_)[static_cast<int>(kind)].disconnect(owner, name);
}

bool Node::listens(Pointer kind) const { return signals_ && (*signals_)[static_cast<int>(kind)].connected(); }

bool Node::listens() const {
  return signals_ && std::any_of(signals_->begin(), signals_->end(), [](const auto& one) { return one.connected(); });
}

void Node::notify(Pointer kind, PointerEvent& event) {
  if (!signals_) return;
  // This is set anew for each node, because one event object is passed along as it bubbles.
  event.currentTarget = this;
  (*signals_)[static_cast<int>(kind)].emit(event);
}

}  // namespace saporia
